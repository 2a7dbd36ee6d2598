// The save server's endpoints, its JSON database, request log and fault modes.
#include "SaveServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "Md5.h"
#include "Vli.h"

namespace saveserver
{
namespace
{
// Answers requests from one in-memory JSON document, db, and rewrites db.json whole after a
// change. Open must succeed first, since it locks the folder and prepares the tables the endpoints
// rely on. Handle then logs a request, copies db and calls Spoil, which either fakes a fault or
// goes on through Route to one endpoint; if Persist failed on the way, the copy is put back.
// Endpoints work through pointers into db, which are valid only under the mutex that Handle holds.
// Save data and pictures are separate files named by id.
const int ThumbnailWidth = 153, ThumbnailHeight = 96;
const int AvatarSize = 40;
// Caps the Count parameter of the paged lists: Count=5000 still returns at most 100 entries.
const int MaxPageSize = 100;
const size_t MaxTagLength = 16;
const size_t MaxTagsPerSave = 20;
// The longest texts a request may store, in bytes.
const size_t MaxSaveNameBytes = 100;
// TooLong compares bytes, not characters, so text made of two-byte UTF-8 letters reaches this
// limit at 500 letters.
const size_t MaxDescriptionBytes = 1000;
const size_t MaxCommentBytes = 2000;
const size_t MaxReasonBytes = 2000;
const size_t MaxBiographyBytes = 20000;
const size_t MaxLocationBytes = 100;
const size_t MaxUserNameBytes = 32;

// What the request log shows in place of a login hash or a session key.
const char* const Redacted = "[redacted]";

std::string WriteJson(const Json::Value& value)
{
	Json::StreamWriterBuilder builder;
	builder["indentation"] = "";
	builder["emitUTF8"] = true;
	return Json::writeString(builder, value);
}

// The HTTP status stays 200 and the content type stays HttpReply's default, application/json.
HttpReply JsonReply(const Json::Value& value)
{
	HttpReply reply;
	reply.body = WriteJson(value);
	return reply;
}

// Status is a field of the JSON body, 1 for success and 0 for a refusal; the HTTP status remains
// 200 either way. StatusReply(0, "Invalid tag") sends {"Error":"Invalid tag","Status":0}.
HttpReply StatusReply(int status, const std::string& error = "")
{
	Json::Value value(Json::objectValue);
	value["Status"] = status;
	if (!error.empty())
		value["Error"] = error;
	return JsonReply(value);
}

// Used by Vote and Upload, whose refusals are also plain text with HTTP status 200, so a client
// has to read the body to tell them from "OK".
HttpReply TextReply(const std::string& text)
{
	HttpReply reply;
	reply.contentType = "text/plain";
	reply.body = text;
	return reply;
}

// "" when the text fits, otherwise the refusal that names the field and its limit.
std::string TooLong(const std::string& field, const std::string& text, size_t limit)
{
	// The limit itself is allowed: a save name of exactly 100 bytes passes and one of 101 is
	// refused.
	if (text.size() <= limit)
		return "";
	return field + " is too long (at most " + std::to_string(limit) + " bytes)";
}

bool IsSecretHeader(const std::string& name)
{
	// Header names are compared without case, as HttpRequest::Header does, so a different spelling
	// of the name is still redacted.
	std::string lower = Lower(name);
	return lower == "x-auth-session-key" || lower == "x-auth-hash";
}

// The target with the value of every "Key" parameter replaced.
std::string RedactTarget(const std::string& target)
{
	// For example "/Browse/Delete.json?ID=5&Key=AB12" becomes
	// "/Browse/Delete.json?ID=5&Key=[redacted]"; the other parameters are copied undecoded.
	size_t question = target.find('?');
	if (question == std::string::npos)
		return target;
	std::string redacted = target.substr(0, question + 1);
	size_t start = question + 1;
	while (true)
	{
		// find gives npos when no '&' is left, and min turns that into the end of the target,
		// which is what ends the loop below.
		size_t end = std::min(target.find('&', start), target.size());
		std::string pair = target.substr(start, end - start);
		size_t equals = pair.find('=');
		// The name is decoded before the comparison because ParseQuery decodes it too:
		// "%4Bey=AB12" arrives as the parameter "Key" and must be hidden as well.
		if (equals != std::string::npos && PercentDecode(pair.substr(0, equals)) == "Key")
			pair = pair.substr(0, equals + 1) + Redacted;
		redacted += pair;
		if (end == target.size())
			return redacted;
		redacted += '&';
		start = end + 1;
	}
}

// The head as sent, with the target redacted and the values of the secret headers replaced.
std::string RedactHead(const HttpRequest& request)
{
	const std::string& head = request.head;
	std::string redacted;
	size_t position = 0;
	// Only the first line can hold the target and only later lines are headers, so the flag
	// decides which of the two replacements applies. Line ends are copied, which keeps the logged
	// head in its original layout.
	for (bool requestLine = true; position < head.size(); requestLine = false)
	{
		size_t end = head.find("\r\n", position);
		std::string line = head.substr(position, end == std::string::npos ? std::string::npos : end - position);
		size_t colon = line.find(':');
		if (requestLine && !request.target.empty() && line.find(request.target) != std::string::npos)
			line.replace(line.find(request.target), request.target.size(), RedactTarget(request.target));
		else if (!requestLine && colon != std::string::npos && IsSecretHeader(line.substr(0, colon)))
			line = line.substr(0, colon + 1) + " " + Redacted;
		redacted += line;
		if (end == std::string::npos)
			break;
		redacted += "\r\n";
		position = end + 2;
	}
	return redacted;
}

// A whole decimal number made of digits only; false for anything else.
bool ParseId(const std::string& text, int& id)
{
	// Nine digits reach at most 999999999, which fits an int, so stoi cannot overflow. Signs and
	// blanks are refused, leading zeros are accepted ("007" gives 7), and id is left untouched on
	// failure.
	if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
		return false;
	id = std::stoi(text);
	return true;
}

int PagingValue(const std::string& text, int fallback)
{
	// value is read only after ParseId has set it. Since "-5" is not a plain number it gives the
	// fallback, so callers do not have to deal with negative starts or counts.
	int value;
	return ParseId(text, value) ? value : fallback;
}

std::string RandomHex(size_t length)
{
	std::ifstream random("/dev/urandom", std::ios::binary);
	std::string text;
	static const char digits[] = "0123456789ABCDEF";
	while (text.size() < length)
	{
		unsigned char byte = 0;
		random.read(reinterpret_cast<char*>(&byte), 1);
		// Each byte read supplies one digit from its low four bits, so length counts characters of
		// text, not random bytes.
		text.push_back(digits[byte & 15]);
	}
	return text;
}

// False means that the file could not be opened, and out then keeps its old value. An empty file
// counts as read and gives an empty string.
bool ReadWholeFile(const std::string& path, std::string& out)
{
	std::ifstream file(path, std::ios::binary);
	if (!file)
		return false;
	std::ostringstream content;
	content << file.rdbuf();
	out = content.str();
	return true;
}

// Writes through a temporary file renamed into place, so a crash never leaves half a file.
// False with errno set when any step fails (a short write, the flush, the close, the rename).
bool WriteWholeFile(const std::string& path, const std::string& data)
{
	// The temporary file sits beside its target, so both are on the same file system and the
	// rename can replace the old file in one step.
	std::string temporary = path + ".tmp";
	FILE* file = fopen(temporary.c_str(), "wb");
	if (!file)
		return false;
	// fwrite may only fill a buffer; flushing here brings out a full disk while the failure can
	// still be reported and the old file is still in place.
	bool written = fwrite(data.data(), 1, data.size(), file) == data.size() && fflush(file) == 0;
	// The first error is kept aside because the fclose and remove calls that follow may change
	// errno.
	int error = written ? 0 : errno;
	// The file is closed even after a failed write, to release it; an error from the close is
	// recorded only when nothing failed earlier.
	if (fclose(file) != 0 && written)
	{
		written = false;
		error = errno;
	}
	if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
		return true;
	if (written)
		error = errno;
	std::remove(temporary.c_str());
	// Callers such as Persist print strerror(errno), so the cause is restored after the cleanup.
	errno = error;
	return false;
}

// Returns the first part with this name, or null. The pointer leads into parts and lasts only as
// long as that vector is unchanged. Endpoints that ignore ParseMultipart's result rely on the
// null: a malformed form then looks like one with a field missing.
const FormPart* FindPart(const std::vector<FormPart>& parts, const std::string& name)
{
	for (auto& part : parts)
		if (part.name == name)
			return &part;
	return nullptr;
}

// Votes maps a voter's id to 1 or -1, and whatever is not above 0 counts as down.
// {"3":1,"7":-1,"9":1} gives up 2 and down 1; a save without votes gives 0 and 0.
void Tally(const Json::Value& save, int& up, int& down)
{
	up = down = 0;
	for (auto& vote : save["Votes"])
		(vote.asInt() > 0 ? up : down)++;
}

// Compares exactly, case included. A missing list reads as null, which has no items, so the result
// is false.
bool Contains(const Json::Value& array, const std::string& text)
{
	for (auto& item : array)
		if (item.asString() == text)
			return true;
	return false;
}
}

SaveServer::~SaveServer()
{
	if (folderLock >= 0)
		close(folderLock);
}

bool SaveServer::Open(const std::string& dataFolder, const std::string& logPath, bool controlEnabled)
{
	folder = dataFolder;
	logFile = logPath.empty() ? folder + "/requests.log" : logPath;
	control = controlEnabled;
	// The result is ignored because the folder usually exists already; the stat below decides
	// whether it can be used.
	mkdir(folder.c_str(), 0755);
	struct stat info;
	if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
	{
		std::cerr << "save-server: cannot use the data folder " << folder << "\n";
		return false;
	}
	// Each process keeps the whole database in memory and rewrites db.json from it, so a
	// second one on the same folder would undo the first one's changes. The lock goes with
	// the process, however it ends.
	std::string lockPath = folder + "/server.lock";
	// O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program this process
	// might start.
	folderLock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
	if (folderLock < 0)
	{
		std::cerr << "save-server: cannot open " << lockPath << ": " << strerror(errno) << "\n";
		return false;
	}
	// LOCK_NB makes a second server fail at once instead of waiting for the first to end, and
	// EWOULDBLOCK tells that case from a real error.
	if (flock(folderLock, LOCK_EX | LOCK_NB) != 0)
	{
		if (errno == EWOULDBLOCK)
			std::cerr << "save-server: the data folder " << folder
			          << " is in use by a running save server; stop it first\n";
		else
			std::cerr << "save-server: cannot lock " << lockPath << ": " << strerror(errno) << "\n";
		return false;
	}
	mkdir((folder + "/saves").c_str(), 0755);
	mkdir((folder + "/thumbnails").c_str(), 0755);
	mkdir((folder + "/avatars").c_str(), 0755);
	std::string text;
	// A db.json that opens but does not parse to an object stops the start, so that a damaged
	// database is not overwritten by an empty one at the next Persist.
	if (ReadWholeFile(folder + "/db.json", text))
	{
		Json::CharReaderBuilder builder;
		std::string errors;
		std::istringstream stream(text);
		if (!Json::parseFromStream(builder, stream, &db, &errors) || !db.isObject())
		{
			std::cerr << "save-server: " << folder << "/db.json is not a database: " << errors << "\n";
			return false;
		}
	}
	else
		db = Json::Value(Json::objectValue);
	// Indexing creates a missing table as null, which then fails the object test and is replaced.
	// After this loop the endpoints can use isMember and iterate without checking the tables
	// again.
	for (const char* table : { "Users", "Sessions", "Saves" })
		if (!db[table].isObject())
			db[table] = Json::Value(Json::objectValue);
	// The counters live in the database, so numbering goes on where it stopped after a restart.
	if (!db["NextUserID"].isInt())
		db["NextUserID"] = 1;
	if (!db["NextSaveID"].isInt())
		db["NextSaveID"] = 1;
	return true;
}

// Writes all of db, whatever changed, and must be called with the mutex held. A failure also sets
// persistFailed, which Handle checks after the endpoint returns; that is why endpoints ignore the
// result here.
bool SaveServer::Persist()
{
	Json::StreamWriterBuilder builder;
	builder["indentation"] = " ";
	builder["emitUTF8"] = true;
	if (WriteWholeFile(folder + "/db.json", Json::writeString(builder, db) + "\n"))
		return true;
	std::cerr << "save-server: cannot write " << folder << "/db.json: " << strerror(errno) << "\n";
	persistFailed = true;
	return false;
}

// Accepts printable ASCII from '!' to '~', so blanks, control characters and every byte of a
// non-ASCII letter are refused whether char is signed or not.
bool SaveServer::ValidUserName(const std::string& name)
{
	return !name.empty() && name.size() <= MaxUserNameBytes &&
	       std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c <= '~'; });
}

// Creates the user or updates an existing one. An existing user keeps the id, profile and
// notifications, and only the login hash and elevation are replaced.
bool SaveServer::AddUser(const std::string& name, const std::string& password, const std::string& elevation)
{
	std::lock_guard<std::mutex> guard(lock);
	// Indexing inserts null for an unknown name, so the object test below recognises a new user.
	// The reference stays valid while the other members of db are changed.
	Json::Value& user = db["Users"][name];
	if (!user.isObject())
	{
		user = Json::Value(Json::objectValue);
		user["ID"] = db["NextUserID"].asInt();
		db["NextUserID"] = db["NextUserID"].asInt() + 1;
		user["Username"] = name;
		user["Biography"] = "";
		user["Location"] = "";
		user["Website"] = "";
		user["Age"] = 0;
		user["Notifications"] = Json::Value(Json::arrayValue);
	}
	// The name is part of the hash, so the same password gives two users different values. Login
	// compares this string with the client's Hash field directly, so the client has to compute the
	// same formula with lower-case digits.
	user["LoginHash"] = Md5Hex(name + "-" + Md5Hex(password));
	user["Elevation"] = elevation;
	return Persist();
}

// Runs before any fault is applied, so a request that gets a faked reply is logged too. The caller
// must hold the mutex, both for the session lookup and to keep entries from mixing.
void SaveServer::LogRequest(const HttpRequest& request)
{
	// Login hashes and session keys are credentials: the log shows where they were sent and
	// whether they were right, never their values.
	Json::Value entry(Json::objectValue);
	entry["Method"] = request.method;
	entry["Target"] = RedactTarget(request.target);
	entry["Path"] = request.path;
	entry["Query"] = Json::Value(Json::objectValue);
	for (auto& parameter : request.query)
		entry["Query"][parameter.first] = parameter.first == "Key" ? Redacted : parameter.second;
	entry["Headers"] = Json::Value(Json::arrayValue);
	for (auto& header : request.headers)
	{
		Json::Value pair(Json::arrayValue);
		pair.append(header.first);
		pair.append(IsSecretHeader(header.first) ? Redacted : header.second);
		entry["Headers"].append(pair);
	}
	entry["Head"] = RedactHead(request);
	if (!request.Header("X-Auth-Session-Key").empty())
	{
		// The id of the user whose session the headers name, 0 when they name none.
		std::string key;
		// key is filled from the matching session, and the test of user below keeps an empty key
		// from counting as a match when there is no session.
		Json::Value* user = SessionUser(request, &key);
		entry["SessionUser"] = user ? (*user)["ID"].asInt() : 0;
		if (request.HasQuery("Key"))
			entry["KeyMatches"] = user && request.Query("Key") == key;
	}
	entry["BodyLength"] = Json::UInt64(request.body.size());
	std::vector<FormPart> parts;
	// The body is logged part by part when it is a readable form, and as raw text otherwise. A
	// form that breaks off halfway therefore falls to the raw branch.
	if (ParseMultipart(request, parts))
	{
		entry["Form"] = Json::Value(Json::arrayValue);
		for (auto& part : parts)
		{
			Json::Value logged(Json::objectValue);
			logged["Name"] = part.name;
			logged["Length"] = Json::UInt64(part.data.size());
			if (part.hasFileName)
			{
				// File contents are binary; their digest identifies them.
				logged["FileName"] = part.fileName;
				logged["MD5"] = Md5Hex(part.data);
			}
			else
				logged["Data"] = part.name == "Hash" ? std::string(Redacted) : part.data;
			entry["Form"].append(logged);
		}
	}
	else if (!request.body.empty())
		entry["Body"] = request.path == "/Login.json" ? std::string(Redacted) : request.body;
	// The log is opened for each entry in append mode, so entries already there are kept and the
	// file is not held open between requests.
	std::ofstream log(logFile, std::ios::app | std::ios::binary);
	log << WriteJson(entry) << "\n";
}

// The mutex is held for the whole request, so endpoints run one at a time. A delay is only noted
// in the reply and waited out by HttpServer after this returns, so a slow fault does not hold up
// other requests.
HttpReply SaveServer::Handle(const HttpRequest& request)
{
	std::lock_guard<std::mutex> guard(lock);
	// Control requests are neither logged nor subject to faults, so a fault that matches every
	// target can still be cleared. With control off they are treated like any other path.
	if (control && request.path.compare(0, 10, "/_control/") == 0)
		return Control(request);
	LogRequest(request);
	// A change that cannot be written is undone, so that no reply claims what the disk lacks.
	Json::Value before = db;
	// Cleared for each request, because a failed write in Control or AddUser may have left it set.
	persistFailed = false;
	HttpReply reply = Spoil(request);
	if (persistFailed)
	{
		// This replaces all of db, so every pointer or reference an endpoint held into it is void
		// from here on; the reply is a separate value and is simply dropped.
		db = std::move(before);
		return ErrorReply(500);
	}
	return reply;
}

// The reply of the first fault mode that matches the request, or the endpoint's own.
HttpReply SaveServer::Spoil(const HttpRequest& request)
{
	// Faults are tried in the order they were added, and the first match decides the reply alone.
	for (auto fault = faults.begin(); fault != faults.end(); ++fault)
	{
		// match is a prefix of the target, query included: "/Browse" covers both "/Browse.json"
		// and "/Browse/View.json?ID=3".
		if (request.target.compare(0, fault->match.size(), fault->match) != 0)
			continue;
		// Copied first, because the erase below may destroy the entry while its settings are still
		// needed.
		Fault applied = *fault;
		// A negative count means no limit. With Times=2 the count goes from 2 to 1 and then to 0,
		// so the fault is removed during its second use and the third request is answered
		// normally.
		if (fault->remaining > 0 && --fault->remaining == 0)
			faults.erase(fault);
		HttpReply reply;
		if (applied.mode == "status")
			reply = ErrorReply(applied.status);
		else if (applied.mode == "body")
		{
			reply = TextReply(applied.body);
			if (applied.delayBody)
				reply.delayMs = applied.delayMs;
		}
		else if (applied.mode == "error401")
			reply = TextReply("Error: 401");
		else if (applied.mode == "badjson")
			reply = TextReply("<html><body>Service unavailable {\"Status\":</body></html>");
		else if (applied.mode == "close")
			reply.dropConnection = true;
		else
		{
			// "slow" and "truncate" run the real endpoint first, so the request takes full effect
			// on the database and only the delivery is disturbed. The other modes skip Route and
			// change nothing.
			reply = Route(request);
			if (applied.mode == "slow")
				reply.delayMs = applied.delayMs;
			else if (applied.mode == "truncate")
				reply.truncate = true;
		}
		return reply;
	}
	return Route(request);
}

HttpReply SaveServer::Control(const HttpRequest& request)
{
	if (request.path == "/_control/fault")
	{
		Fault fault;
		fault.mode = request.Query("Mode");
		// Clears every fault, whatever Match says.
		if (fault.mode == "none")
		{
			faults.clear();
			return StatusReply(1);
		}
		static const std::set<std::string> modes = { "status", "body", "error401", "badjson",
			                                         "slow", "truncate", "close" };
		if (!modes.count(fault.mode))
			return StatusReply(0, "Unknown fault mode");
		fault.match = request.Query("Match");
		// Without Times the fault stays until cleared. Times=3 gives 3, a value that is not a
		// number gives 1, and Times=0 is turned into no limit below.
		fault.remaining = request.HasQuery("Times") ? PagingValue(request.Query("Times"), 1) : -1;
		if (fault.remaining == 0)
			fault.remaining = -1;
		fault.status = PagingValue(request.Query("Status"), 500);
		fault.body = request.Query("Body");
		fault.delayMs = PagingValue(request.Query("Delay"), 2000);
		// "slow" uses the 2000 ms default when Delay is missing, while "body" waits only if Delay
		// was given, so this has to be remembered separately.
		fault.delayBody = request.HasQuery("Delay");
		faults.push_back(fault);
		return StatusReply(1);
	}
	if (request.path == "/_control/notify")
	{
		Json::Value& user = db["Users"][request.Query("Name")];
		if (!user.isObject())
			return StatusReply(0, "User not found");
		Json::Value notice(Json::objectValue);
		notice["Text"] = request.Query("Text");
		notice["Link"] = request.Query("Link");
		// The notice waits here until the user's next Login, which returns the list and empties
		// it.
		user["Notifications"].append(notice);
		Persist();
		return StatusReply(1);
	}
	return ErrorReply(404);
}

// Paths are compared whole, so the order of the tests does not matter. Endpoints tested without
// post either accept any method or, like Comments and View, tell POST from the rest themselves.
HttpReply SaveServer::Route(const HttpRequest& request)
{
	const std::string& path = request.path;
	bool post = request.method == "POST";
	if (path == "/Login.json" && post)
		return Login(request);
	if (path == "/Vote.api" && post)
		return Vote(request);
	if (path == "/Browse/Comments.json")
		return Comments(request);
	if (path == "/Browse/Report.json" && post)
		return Report(request);
	if (path == "/Browse/View.json")
		return View(request);
	if (path == "/Browse/Delete.json")
		return Delete(request);
	if (path == "/Browse/Favourite.json")
		return Favourite(request);
	if (path == "/Browse.json")
		return Browse(request);
	if (path == "/Browse/Tags.json")
		return Tags(request);
	if (path == "/Browse/EditTag.json")
		return EditTag(request);
	if (path == "/Save.api" && post)
		return Upload(request);
	if (path == "/User.json")
		return UserInfo(request);
	if (path == "/Profile.json" && post)
		return Profile(request);
	// A GET for a POST-only path such as "/Vote.api" also arrives here, and Static answers 404
	// because the name has none of its endings.
	if (request.method == "GET")
		return Static(request);
	return ErrorReply(404);
}

// Finds the user from the two session headers, or returns null when they do not name a valid
// session. The result points into db, so changes through it are changes to the database.
Json::Value* SaveServer::SessionUser(const HttpRequest& request, std::string* sessionKey)
{
	std::string userId = request.Header("X-Auth-User-Id");
	std::string sessionId = request.Header("X-Auth-Session-Key");
	if (userId.empty() || sessionId.empty())
		return nullptr;
	Json::Value& sessions = db["Sessions"];
	// Tested before indexing, since indexing a non-const value would add an empty session under
	// whatever id the client sent.
	if (!sessions.isMember(sessionId))
		return nullptr;
	const Json::Value& session = sessions[sessionId];
	int id;
	// The session must belong to the user the other header names; a valid session id with someone
	// else's user id is refused.
	if (!ParseId(userId, id) || session["UserID"].asInt() != id)
		return nullptr;
	// The key is handed out before the user is looked up, so a caller must test the returned
	// pointer before relying on the key.
	if (sessionKey)
		*sessionKey = session["SessionKey"].asString();
	return FindUserByID(id);
}

// Users are stored by name, so finding one by id means going through the table.
Json::Value* SaveServer::FindUserByID(int id)
{
	for (auto& user : db["Users"])
		if (user["ID"].asInt() == id)
			return &user;
	return nullptr;
}

Json::Value* SaveServer::FindSave(const std::string& idText)
{
	int id;
	// The number is turned back into text for the lookup, so "007" finds the save stored under
	// "7".
	if (!ParseId(idText, id) || !db["Saves"].isMember(std::to_string(id)))
		return nullptr;
	Json::Value& save = db["Saves"][std::to_string(id)];
	// Deleting only sets a flag, and this test is what makes such a save look absent to the
	// endpoints that look it up by id.
	return save["Deleted"].asBool() ? nullptr : &save;
}

// Gives the same null for a hidden save as for a missing one, so callers answer "Save not found"
// in both cases and do not reveal that it exists.
Json::Value* SaveServer::FindVisibleSave(const std::string& idText, const Json::Value* viewer)
{
	Json::Value* save = FindSave(idText);
	return save && MaySee(viewer, *save) ? save : nullptr;
}

// The common check of requests that carry a Key parameter. Returns null when all is well, with
// user and save both set; otherwise the text of the refusal, with save null. Callers must return
// on a refusal before they use either pointer.
const char* SaveServer::KeyedSave(const HttpRequest& request, Json::Value*& user, Json::Value*& save)
{
	std::string key;
	user = SessionUser(request, &key);
	save = nullptr;
	if (!user)
		return "Not authenticated";
	if (request.Query("Key") != key)
		return "Invalid session key";
	save = FindVisibleSave(request.Query("ID"), user);
	return save ? nullptr : "Save not found";
}

// True for the owner and for the ranks "Admin" and "Mod". The rank is compared exactly, so other
// spellings give no rights.
bool SaveServer::MayManage(const Json::Value& user, const Json::Value& save)
{
	std::string rank = user["Elevation"].asString();
	return save["UserID"].asInt() == user["ID"].asInt() || rank == "Admin" || rank == "Mod";
}

// A null viewer is someone without a session and sees published saves only.
bool SaveServer::MaySee(const Json::Value* viewer, const Json::Value& save)
{
	return save["Published"].asBool() || (viewer && MayManage(*viewer, save));
}

HttpReply SaveServer::Login(const HttpRequest& request)
{
	std::vector<FormPart> parts;
	ParseMultipart(request, parts);
	const FormPart* name = FindPart(parts, "Username");
	const FormPart* hash = FindPart(parts, "Hash");
	// A body that is not a form leaves parts empty and is refused here as well.
	if (!name || !hash)
		return StatusReply(0, "Username and password required");
	Json::Value& users = db["Users"];
	// An unknown name and a wrong hash get the same answer, which does not tell the client which
	// names exist. isMember comes first so that the lookup cannot add a user.
	if (!users.isMember(name->data) || users[name->data]["LoginHash"].asString() != hash->data)
		return StatusReply(0, "Username or password incorrect");
	Json::Value& user = users[name->data];
	// The id names the session in the X-Auth-Session-Key header; the shorter SessionKey made below
	// is what KeyedSave expects in the Key parameter. Earlier sessions of the same user stay
	// valid.
	std::string sessionId = RandomHex(32);
	Json::Value session(Json::objectValue);
	session["UserID"] = user["ID"];
	session["SessionKey"] = RandomHex(10);
	db["Sessions"][sessionId] = session;

	Json::Value reply(Json::objectValue);
	reply["Status"] = 1;
	reply["UserID"] = user["ID"];
	reply["SessionID"] = sessionId;
	reply["SessionKey"] = session["SessionKey"];
	reply["Elevation"] = user["Elevation"];
	reply["Notifications"] = user["Notifications"].isArray() ? user["Notifications"] : Json::Value(Json::arrayValue);
	// Each notification is shown once.
	user["Notifications"] = Json::Value(Json::arrayValue);
	// One write stores both the new session, which therefore survives a restart, and the emptied
	// notification list. If it fails, Handle restores the list, so the notices are not lost.
	Persist();
	return JsonReply(reply);
}

HttpReply SaveServer::Vote(const HttpRequest& request)
{
	Json::Value* user = SessionUser(request);
	if (!user)
		return TextReply("Not authenticated");
	std::vector<FormPart> parts;
	ParseMultipart(request, parts);
	const FormPart* id = FindPart(parts, "ID");
	const FormPart* action = FindPart(parts, "Action");
	// An unpublished save can be found here only by someone who may manage it; for others the vote
	// ends as "Save not found".
	Json::Value* save = id ? FindVisibleSave(id->data, user) : nullptr;
	if (!save)
		return TextReply("Save not found");
	if (!action || (action->data != "Up" && action->data != "Down"))
		return TextReply("Invalid vote");
	if ((*save)["UserID"].asInt() == (*user)["ID"].asInt())
		return TextReply("You cannot vote on your own save");
	std::string voter = std::to_string((*user)["ID"].asInt());
	// Votes are keyed by the voter's id, so a second vote is refused even when it goes the other
	// way; a vote cannot be changed.
	if ((*save)["Votes"].isMember(voter))
		return TextReply("You have already voted on this save");
	(*save)["Votes"][voter] = action->data == "Up" ? 1 : -1;
	Persist();
	return TextReply("OK");
}

HttpReply SaveServer::Comments(const HttpRequest& request)
{
	Json::Value* user = SessionUser(request);
	Json::Value* save = FindVisibleSave(request.Query("ID"), user);
	if (request.method == "POST")
	{
		if (!user)
			return StatusReply(0, "Not authenticated");
		if (!save)
			return StatusReply(0, "Save not found");
		std::vector<FormPart> parts;
		ParseMultipart(request, parts);
		const FormPart* text = FindPart(parts, "Comment");
		if (!text || text->data.empty())
			return StatusReply(0, "Comment is empty");
		std::string refusal = TooLong("Comment", text->data, MaxCommentBytes);
		if (!refusal.empty())
			return StatusReply(0, refusal);
		Json::Value comment(Json::objectValue);
		comment["UserID"] = (*user)["ID"];
		comment["Text"] = text->data;
		// Seconds since the epoch, sent to clients as Timestamp.
		comment["Date"] = Json::Int64(time(nullptr));
		(*save)["Comments"].append(comment);
		Persist();
		return StatusReply(1);
	}
	// A missing save is an HTTP 404 when reading, but a Status 0 reply with HTTP 200 when posting.
	if (!save)
		return ErrorReply(404);
	int start = PagingValue(request.Query("Start"), 0);
	int count = std::min(PagingValue(request.Query("Count"), 20), MaxPageSize);
	const Json::Value& all = (*save)["Comments"];
	Json::Value page(Json::arrayValue);
	// Newest first.
	for (int index = int(all.size()) - 1 - start; index >= 0 && int(page.size()) < count; index--)
	{
		// With 30 comments, Start=20 and Count=20, index runs from 9 down to 0 and the page has
		// ten entries. A Start past the end makes the first index negative and the page empty.
		const Json::Value& comment = all[index];
		// Comments store only the author's id and the name is looked up on reading; an author who
		// is no longer in the table is shown with an empty name.
		Json::Value* author = FindUserByID(comment["UserID"].asInt());
		std::string name = author ? (*author)["Username"].asString() : "";
		Json::Value entry(Json::objectValue);
		// Sent as text here, although the database holds a number.
		entry["UserID"] = std::to_string(comment["UserID"].asInt());
		entry["Username"] = name;
		entry["FormattedUsername"] = name;
		entry["Text"] = comment["Text"];
		entry["Timestamp"] = comment["Date"];
		page.append(entry);
	}
	return JsonReply(page);
}

HttpReply SaveServer::Report(const HttpRequest& request)
{
	Json::Value *user, *save;
	if (const char* refusal = KeyedSave(request, user, save))
		return StatusReply(0, refusal);
	std::vector<FormPart> parts;
	ParseMultipart(request, parts);
	const FormPart* reason = FindPart(parts, "Reason");
	if (!reason || reason->data.empty())
		return StatusReply(0, "A reason is required");
	std::string refusal = TooLong("Reason", reason->data, MaxReasonBytes);
	if (!refusal.empty())
		return StatusReply(0, refusal);
	Json::Value report(Json::objectValue);
	report["UserID"] = (*user)["ID"];
	report["Reason"] = reason->data;
	(*save)["Reports"].append(report);
	Persist();
	return StatusReply(1);
}

HttpReply SaveServer::View(const HttpRequest& request)
{
	Json::Value* user = SessionUser(request);
	// FindSave is used without the visibility test so that reading can answer 403 for a hidden
	// save and 404 for a missing one.
	Json::Value* save = FindSave(request.Query("ID"));
	if (request.method == "POST")
	{
		// Publishing needs the session key too, so both pointers are looked up again with the full
		// checks, replacing the ones found above.
		if (const char* refusal = KeyedSave(request, user, save))
			return StatusReply(0, refusal);
		std::vector<FormPart> parts;
		ParseMultipart(request, parts);
		if (!FindPart(parts, "ActionPublish"))
			return StatusReply(0, "Unknown action");
		if (!MayManage(*user, *save))
			return StatusReply(0, "You cannot publish this save");
		(*save)["Published"] = true;
		Persist();
		return StatusReply(1);
	}
	if (!save)
		return ErrorReply(404);
	if (!MaySee(user, *save))
		return ErrorReply(403);
	(*save)["Views"] = (*save)["Views"].asInt() + 1;
	// Each successful read counts as a view, so even a GET rewrites the database and can end in a
	// 500 if that fails.
	Persist();
	Json::Value reply(Json::objectValue);
	reply["ID"] = (*save)["ID"];
	reply["DateCreated"] = (*save)["DateCreated"];
	reply["Date"] = (*save)["Date"];
	int up, down;
	Tally(*save, up, down);
	reply["ScoreUp"] = up;
	reply["ScoreDown"] = down;
	// The id as text is the key in Votes and the entry in Favourites; it is empty without a
	// session, and both uses below test user first.
	std::string me = user ? std::to_string((*user)["ID"].asInt()) : "";
	// 0 stands for no vote, besides 1 and -1. The isMember test also keeps the lookup from adding
	// an empty vote, which Tally would count as down.
	reply["ScoreMine"] = user && (*save)["Votes"].isMember(me) ? (*save)["Votes"][me].asInt() : 0;
	reply["Username"] = (*save)["Username"];
	reply["Name"] = (*save)["Name"];
	reply["Description"] = (*save)["Description"];
	reply["Published"] = (*save)["Published"];
	reply["Tags"] = (*save)["Tags"].isArray() ? (*save)["Tags"] : Json::Value(Json::arrayValue);
	reply["Favourite"] = user ? Contains((*save)["Favourites"], me) : false;
	reply["Comments"] = Json::Int((*save)["Comments"].size());
	reply["Views"] = (*save)["Views"];
	reply["Version"] = (*save)["Version"];
	return JsonReply(reply);
}

HttpReply SaveServer::Delete(const HttpRequest& request)
{
	Json::Value *user, *save;
	if (const char* refusal = KeyedSave(request, user, save))
		return StatusReply(0, refusal);
	if (!MayManage(*user, *save))
		return StatusReply(0, "You cannot change this save");
	std::string mode = request.Query("Mode");
	// Neither mode removes the record or the stored file. "Delete" hides the save from everyone,
	// while "Unpublish" leaves it to those who may manage it.
	if (mode == "Delete")
		(*save)["Deleted"] = true;
	else if (mode == "Unpublish")
		(*save)["Published"] = false;
	else
		return StatusReply(0, "Unknown mode");
	Persist();
	return StatusReply(1);
}

HttpReply SaveServer::Favourite(const HttpRequest& request)
{
	Json::Value *user, *save;
	if (const char* refusal = KeyedSave(request, user, save))
		return StatusReply(0, refusal);
	std::string me = std::to_string((*user)["ID"].asInt());
	Json::Value kept(Json::arrayValue);
	// The list is rebuilt without the user and the id is then added unless Mode is "Remove", so
	// adding twice leaves one entry. For user 7, ["3","7","9"] becomes ["3","9","7"] after adding
	// and ["3","9"] after removing.
	for (auto& fan : (*save)["Favourites"])
		if (fan.asString() != me)
			kept.append(fan);
	if (request.Query("Mode") != "Remove")
		kept.append(me);
	(*save)["Favourites"] = kept;
	Persist();
	return StatusReply(1);
}

// save is const, so a field it lacks reads as null and is passed on as null, without being added
// to the database.
Json::Value SaveServer::SaveSummary(const Json::Value& save)
{
	Json::Value summary(Json::objectValue);
	int up, down;
	Tally(save, up, down);
	summary["ID"] = save["ID"];
	summary["Created"] = save["DateCreated"];
	summary["Updated"] = save["Date"];
	summary["Version"] = save["Version"];
	summary["Score"] = up - down;
	summary["ScoreUp"] = up;
	summary["ScoreDown"] = down;
	summary["Name"] = save["Name"];
	summary["Username"] = save["Username"];
	summary["Comments"] = Json::Int(save["Comments"].size());
	summary["Published"] = save["Published"];
	return summary;
}

HttpReply SaveServer::Browse(const HttpRequest& request)
{
	Json::Value* user = SessionUser(request);
	int start = PagingValue(request.Query("Start"), 0);
	int count = std::min(PagingValue(request.Query("Count"), 20), MaxPageSize);
	bool byDate = false;
	std::string owner;
	std::vector<std::string> words;
	// The search text is split at white space. "user:ann Laser sort:date" gives the owner "ann",
	// the word "laser" and sorting by date; prefixes are recognised in any case, but the owner's
	// name keeps its own.
	std::istringstream query(request.Query("Search_Query"));
	std::string word;
	while (query >> word)
	{
		if (Lower(word) == "sort:date")
			byDate = true;
		else if (Lower(word).compare(0, 5, "user:") == 0)
			owner = word.substr(5);
		else
			words.push_back(Lower(word));
	}
	std::string category = request.Query("Category");
	bool favourites = category == "Favourites";
	// Applied after the search text, so "by:" overrides an owner given with "user:".
	if (category.compare(0, 3, "by:") == 0)
		owner = category.substr(3);
	else if (!category.empty() && !favourites)
		return StatusReply(0, "Unknown category");
	if (favourites && !user)
		return StatusReply(0, "Not authenticated");
	std::string me = user ? std::to_string((*user)["ID"].asInt()) : "";

	std::vector<const Json::Value*> found;
	for (auto& save : db["Saves"])
	{
		if (save["Deleted"].asBool())
			continue;
		// Unpublished saves are listed only among their owner's own.
		if (!MaySee(owner.empty() ? nullptr : user, save))
			continue;
		// The owner's name must match exactly, case included, unlike the search words.
		if (!owner.empty() && save["Username"].asString() != owner)
			continue;
		if (favourites && !Contains(save["Favourites"], me))
			continue;
		// The fields are joined with blanks and a search word holds none, so a match cannot run
		// from one field into the next. Words match inside longer ones: "las" finds "laser".
		std::string haystack = Lower(save["Name"].asString() + " " + save["Description"].asString() + " " +
		                             save["Username"].asString());
		for (auto& tag : save["Tags"])
			haystack += " " + Lower(tag.asString());
		bool matches = true;
		// All words have to occur, in any field and order; with no words every save that got this
		// far matches.
		for (auto& needle : words)
			matches = matches && haystack.find(needle) != std::string::npos;
		if (matches)
			found.push_back(&save);
	}
	auto score = [](const Json::Value* save) {
		int up, down;
		Tally(*save, up, down);
		return up - down;
	};
	// Higher score or later date first, and for equal keys the higher id first. Ids differ, so the
	// order is complete and pages of the same unchanged data do not overlap.
	std::sort(found.begin(), found.end(), [&](const Json::Value* a, const Json::Value* b) {
		long long keyA = byDate ? (*a)["Date"].asInt64() : score(a);
		long long keyB = byDate ? (*b)["Date"].asInt64() : score(b);
		if (keyA != keyB)
			return keyA > keyB;
		return (*a)["ID"].asInt() > (*b)["ID"].asInt();
	});
	Json::Value reply(Json::objectValue);
	reply["Status"] = 1;
	// The number of all matches, not of the entries on this page, so a client can work out how
	// many pages there are.
	reply["Count"] = Json::Int(found.size());
	reply["Saves"] = Json::Value(Json::arrayValue);
	for (int index = start; index < int(found.size()) && int(reply["Saves"].size()) < count; index++)
		reply["Saves"].append(SaveSummary(*found[index]));
	return JsonReply(reply);
}

HttpReply SaveServer::Tags(const HttpRequest& request)
{
	int start = PagingValue(request.Query("Start"), 0);
	int count = std::min(PagingValue(request.Query("Count"), 24), MaxPageSize);
	// The search ignores case, but tags are counted by their exact spelling, so "Bomb" and "bomb"
	// are both found and listed separately.
	std::string wanted = Lower(request.Query("Search_Query"));
	std::map<std::string, int> counts;
	for (auto& save : db["Saves"])
		if (save["Published"].asBool() && !save["Deleted"].asBool())
			for (auto& tag : save["Tags"])
				if (Lower(tag.asString()).find(wanted) != std::string::npos)
					counts[tag.asString()]++;
	// The map delivers the tags in name order, and the stable sort keeps that order among equal
	// counts: bomb 2, laser 5, water 2 becomes laser, bomb, water.
	std::vector<std::pair<std::string, int>> ordered(counts.begin(), counts.end());
	std::stable_sort(ordered.begin(), ordered.end(),
	                 [](const std::pair<std::string, int>& a, const std::pair<std::string, int>& b) {
		                 return a.second > b.second;
	                 });
	Json::Value reply(Json::objectValue);
	reply["Status"] = 1;
	reply["TagTotal"] = Json::Int(ordered.size());
	reply["Tags"] = Json::Value(Json::arrayValue);
	for (int index = start; index < int(ordered.size()) && int(reply["Tags"].size()) < count; index++)
	{
		Json::Value tag(Json::objectValue);
		tag["Tag"] = ordered[index].first;
		tag["Count"] = ordered[index].second;
		reply["Tags"].append(tag);
	}
	return JsonReply(reply);
}

HttpReply SaveServer::EditTag(const HttpRequest& request)
{
	Json::Value *user, *save;
	if (const char* refusal = KeyedSave(request, user, save))
		return StatusReply(0, refusal);
	std::string tag = request.Query("Tag");
	std::string op = request.Query("Op");
	// A reference into db, so the edits below act on the stored save directly.
	Json::Value& tags = (*save)["Tags"];
	if (!tags.isArray())
		tags = Json::Value(Json::arrayValue);
	if (op == "add")
	{
		// Tags are limited to letters and digits, so a blank inside one is refused. Any user who
		// can see the save may add one, while removal is left to those who may manage it.
		if (tag.empty() || tag.size() > MaxTagLength ||
		    std::any_of(tag.begin(), tag.end(), [](char c) { return !isalnum(static_cast<unsigned char>(c)); }))
			return StatusReply(0, "Invalid tag");
		// Adding a tag the save already has succeeds without a change, even when the save is at
		// its limit.
		if (!Contains(tags, tag))
		{
			if (tags.size() >= MaxTagsPerSave)
				return StatusReply(0, "Too many tags");
			tags.append(tag);
		}
	}
	else if (op == "delete")
	{
		if (!MayManage(*user, *save))
			return StatusReply(0, "You cannot remove tags from this save");
		// Deleting a tag that is not there leaves the list as it was and still reports success.
		Json::Value kept(Json::arrayValue);
		for (auto& existing : tags)
			if (existing.asString() != tag)
				kept.append(existing);
		tags = kept;
	}
	else
		return StatusReply(0, "Unknown operation");
	Persist();
	Json::Value reply(Json::objectValue);
	reply["Status"] = 1;
	reply["Tags"] = tags;
	return JsonReply(reply);
}

HttpReply SaveServer::Upload(const HttpRequest& request)
{
	Json::Value* user = SessionUser(request);
	if (!user)
		return TextReply("Not authenticated");
	std::vector<FormPart> parts;
	// Unlike most endpoints this one reports a malformed form as such, instead of as a missing
	// field.
	if (!ParseMultipart(request, parts))
		return TextReply("Malformed form");
	const FormPart* name = FindPart(parts, "Name");
	const FormPart* description = FindPart(parts, "Description");
	const FormPart* data = FindPart(parts, "Data");
	const FormPart* publish = FindPart(parts, "Publish");
	if (!name || name->data.empty())
		return TextReply("Save name required");
	if (!data || data->data.empty())
		return TextReply("Save data missing");
	std::string refusal = TooLong("Save name", name->data, MaxSaveNameBytes);
	if (refusal.empty() && description)
		refusal = TooLong("Description", description->data, MaxDescriptionBytes);
	if (!refusal.empty())
		return TextReply(refusal);
	int id = db["NextSaveID"].asInt();
	// The file is written before the record is made, so a failure here leaves no record without
	// data. If the later Persist fails, Handle also restores NextSaveID, and the next upload takes
	// the same number and replaces this file.
	if (!WriteWholeFile(folder + "/saves/" + std::to_string(id) + ".vsc", data->data))
		return TextReply("Could not store the save");
	db["NextSaveID"] = id + 1;
	Json::Value save(Json::objectValue);
	Json::Int64 now = Json::Int64(time(nullptr));
	save["ID"] = id;
	save["UserID"] = (*user)["ID"];
	save["Username"] = (*user)["Username"];
	save["Name"] = name->data;
	save["Description"] = description ? description->data : "";
	// Anything but exactly "Public", a missing field included, leaves the save unpublished.
	save["Published"] = publish && publish->data == "Public";
	save["DateCreated"] = now;
	save["Date"] = now;
	// 0 names the current version; older versions would carry their date.
	save["Version"] = 0;
	save["Views"] = 0;
	save["Tags"] = Json::Value(Json::arrayValue);
	save["Votes"] = Json::Value(Json::objectValue);
	save["Favourites"] = Json::Value(Json::arrayValue);
	save["Comments"] = Json::Value(Json::arrayValue);
	save["Reports"] = Json::Value(Json::arrayValue);
	// Each upload gets a new record under its own id; an earlier save of the same name is not
	// replaced.
	db["Saves"][std::to_string(id)] = save;
	Persist();
	return TextReply("OK " + std::to_string(id));
}

HttpReply SaveServer::UserInfo(const HttpRequest& request)
{
	std::string name = request.Query("Name");
	// Checked before indexing, which would otherwise add an empty user for each unknown name asked
	// for.
	if (!db["Users"].isMember(name))
		return ErrorReply(404);
	const Json::Value& user = db["Users"][name];
	int count = 0, total = 0, highest = 0;
	for (auto& save : db["Saves"])
		if (save["UserID"].asInt() == user["ID"].asInt() && save["Published"].asBool() && !save["Deleted"].asBool())
		{
			int up, down;
			Tally(save, up, down);
			int score = up - down;
			// The first score replaces the initial 0, so a user whose saves score -3 and -1 has -1
			// as the highest, not 0.
			highest = count == 0 ? score : std::max(highest, score);
			total += score;
			count++;
		}
	Json::Value info(Json::objectValue);
	info["ID"] = user["ID"];
	info["Age"] = user["Age"];
	info["Username"] = user["Username"];
	info["Biography"] = user["Biography"];
	info["Location"] = user["Location"];
	info["Website"] = user["Website"];
	info["Saves"]["Count"] = count;
	// Divided as double, so scores of 5 and 2 average 3.5; without published saves the division by
	// zero is avoided and 0.0 is sent.
	info["Saves"]["AverageScore"] = count ? double(total) / count : 0.0;
	info["Saves"]["HighestScore"] = highest;
	info["Forum"]["Topics"] = 0;
	info["Forum"]["Replies"] = 0;
	info["Forum"]["Reputation"] = 0;
	Json::Value reply(Json::objectValue);
	reply["User"] = info;
	return JsonReply(reply);
}

HttpReply SaveServer::Profile(const HttpRequest& request)
{
	Json::Value* user = SessionUser(request);
	if (!user)
		return StatusReply(0, "Not authenticated");
	std::vector<FormPart> parts;
	ParseMultipart(request, parts);
	const FormPart* biography = FindPart(parts, "Biography");
	const FormPart* location = FindPart(parts, "Location");
	// Both lengths are checked before either field is stored, so a refusal leaves the profile as
	// it was.
	std::string refusal = biography ? TooLong("Biography", biography->data, MaxBiographyBytes) : "";
	if (refusal.empty() && location)
		refusal = TooLong("Location", location->data, MaxLocationBytes);
	if (!refusal.empty())
		return StatusReply(0, refusal);
	// A field missing from the form keeps its old value, whereas one sent empty clears it.
	if (biography)
		(*user)["Biography"] = biography->data;
	if (location)
		(*user)["Location"] = location->data;
	Persist();
	return StatusReply(1);
}

// The static host: "/<id>[_<date>].vsc" save files, "/<id>[_<date>]_small.vli"
// thumbnails and "/avatars/<name>.vli" avatars. The game asks for these without a session,
// so they go to anyone who names them, unpublished saves' included: such a save is opened
// by its id.
HttpReply SaveServer::Static(const HttpRequest& request)
{
	const std::string& path = request.path;
	auto ends = [&path](const std::string& suffix) {
		return path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
	};
	HttpReply reply;
	reply.contentType = "application/octet-stream";
	if (path.compare(0, 9, "/avatars/") == 0 && ends(".vli"))
	{
		// 13 is the length of "/avatars/" and ".vli" together: "/avatars/ann.vli" has 16
		// characters, which leaves the three of "ann".
		std::string name = path.substr(9, path.size() - 13);
		if (!db["Users"].isMember(name))
			return ErrorReply(404);
		std::string stored;
		// The picture is filed under the user's number, so the requested name does not become part
		// of a file path.
		int id = db["Users"][name]["ID"].asInt();
		if (!ReadWholeFile(folder + "/avatars/" + std::to_string(id) + ".vli", stored))
			stored = GeneratedVli("avatar " + name, AvatarSize, AvatarSize);
		reply.body = stored;
		return reply;
	}
	bool thumbnail = ends("_small.vli");
	bool saveFile = ends(".vsc");
	if (!thumbnail && !saveFile)
		return ErrorReply(404);
	// Takes off the leading slash and the ending, 10 characters for "_small.vli" or 4 for ".vsc":
	// "/12_1700_small.vli" leaves "12_1700".
	std::string stem = path.substr(1, path.size() - 1 - (thumbnail ? 10 : 4));
	// Without an underscore this is npos, and substr then takes the whole stem as the id.
	size_t underscore = stem.find('_');
	Json::Value* save = FindSave(stem.substr(0, underscore));
	if (!save)
		return ErrorReply(404);
	if (underscore != std::string::npos)
	{
		// A version is named by its date, for save files and thumbnails alike.
		std::string expected = std::to_string((*save)["Date"].asInt64());
		// Only the save's own date is accepted, so a link with any other date gets a 404 instead
		// of the current data.
		if (stem.substr(underscore + 1) != expected)
			return ErrorReply(404);
	}
	// File names are built from the id in the record and not from the request, so "/007.vsc" reads
	// "7.vsc".
	std::string id = std::to_string((*save)["ID"].asInt());
	if (saveFile)
	{
		// Lost save data cannot be made up, so it is a 404, while a missing thumbnail is replaced
		// by a generated picture below.
		if (!ReadWholeFile(folder + "/saves/" + id + ".vsc", reply.body))
			return ErrorReply(404);
		return reply;
	}
	if (!ReadWholeFile(folder + "/thumbnails/" + id + ".vli", reply.body))
		reply.body = GeneratedVli("save " + id, ThumbnailWidth, ThumbnailHeight);
	return reply;
}
}
