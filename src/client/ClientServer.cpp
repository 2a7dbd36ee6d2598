// Client's blocking save server calls: turning a reply into success or an error text
// (ParseServerReturn), the login, the actions on one save, search, tags and upload.
// They run on whatever thread calls them (the frontend's, task threads, the online
// browser's search workers) and block it for one HTTP exchange. Each takes one copy of
// the session at its start; the last-error text has its own lock.
#include "client/Client.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "client/ServerReplies.h"
#include "client/http/HTTP.h"
#include "client/http/MD5.h"
#include "client/http/Multipart.h"
#include "common/Format.h"

namespace
{
const char* NotAuthenticated = "Not authenticated";

// Gives 32 lower-case digits, high half of each byte first: 175 is 10 * 16 + 15 and becomes "af".
// Login feeds this text, not the raw digest, into its second hash, so the letter case matters.
std::string Md5Hex(const std::string& bytes)
{
	md5_context context;
	md5_init(&context);
	md5_update(&context, reinterpret_cast<const unsigned char*>(bytes.data()), uint32_t(bytes.size()));
	unsigned char digest[16];
	md5_final(digest, &context);
	static const char digits[] = "0123456789abcdef";
	std::string text;
	for (unsigned char byte : digest)
	{
		text.push_back(digits[byte >> 4]);
		text.push_back(digits[byte & 15]);
	}
	return text;
}

// Shared by real HTTP statuses and by the codes ParseServerReturn finds in "Error: <number>"
// replies, so both read alike.
std::string HttpErrorText(int status)
{
	return "HTTP Error " + format::NumberToString(status) + ": " + http_ret_text(status);
}

// The reply body as text, up to its first zero byte; a missing body reads as empty.
std::string BodyText(const char* body)
{
	return body ? std::string(body) : std::string();
}

// The session key as an address parameter. It came from the server or the preferences
// file, so it is encoded like any other text: a key holding "&" cannot add parameters.
std::string KeyParameter(const User& user)
{
	// Starts with "&", so it can only be appended to a path that already has a "?" and a first
	// parameter.
	return "&Key=" + format::URLEncode(user.SessionKey);
}

// HTTP bodies are released with free, so the default delete of unique_ptr would be wrong for them.
// With this deleter each early return below releases its body.
struct BodyFree
{
	void operator()(char* body) const { free(body); }
};
using Body = std::unique_ptr<char, BodyFree>;
}

// Returns 0 for success, or 1 with the last-error text set. With json false the reply must start
// with "OK"; otherwise it should be a JSON object. The body is only read, and stays the caller's
// to free.
int Client::ParseServerReturn(char* body, int status, bool json)
{
	SetLastError("");
	// Has to come before the status test: it sends a missing body down the failure path, so the
	// string built from body further down is not made from null.
	if (status == 200 && !body)
		status = HTTP_MALFORMED_RESPONSE;
	// A redirect is a failure too: whatever was asked was not done where it was asked.
	if (status != 200)
	{
		SetLastError(HttpErrorText(status));
		return 1;
	}
	std::string text = body;
	if (!json)
	{
		if (text.compare(0, 2, "OK") == 0)
			return 0;
		SetLastError(text);
		return 1;
	}
	Json::Value document;
	std::string errors;
	if (serverreply::Parse(text, document, errors))
	{
		try
		{
			// The throw lands in the catch below, so a valid document of the wrong kind, such as
			// an array, is handled like a parse failure and still gets the "Error: " test.
			if (!document.isObject())
				throw Json::LogicError("the reply is not an object");
			if (document.size() == 0)
				return 0;
			// A missing Status counts as 1. Data replies such as search results may carry no
			// Status, and jsonGet passes them through here too.
			if (document.get("Status", 1).asInt() == 1)
				return 0;
			SetLastError(document.get("Error", "Unspecified Error").asString());
			return 1;
		}
		catch (const std::exception& e)
		{
			errors = e.what();
		}
	}
	// Reached when the text is not a usable JSON object. "Error: 404" is cut after its first 7
	// characters, and 404 is then reported like an HTTP status.
	if (text.compare(0, 7, "Error: ") == 0)
	{
		int code = format::StringToNumber<int>(text.substr(7));
		SetLastError(HttpErrorText(code));
		return 1;
	}
	SetLastError(serverreply::ReadFailure(errors));
	return 1;
}

// Hands the caller a copy of the session to use for both the key and the headers, so a login or
// logout during the call cannot mix two sessions. User id 0 means nobody is logged in.
bool Client::requireSession(User& user)
{
	user = GetAuthUser();
	if (user.UserID != 0)
		return true;
	SetLastError(NotAuthenticated);
	return false;
}

// A null user or one with id 0 makes a plain request without the session. The caller owns the
// returned body and must free it.
char* Client::serverGet(const std::string& url, const User* user, int& status, int& length)
{
	if (user && user->UserID != 0)
		return http_auth_get(url.c_str(), format::NumberToString(user->UserID).c_str(), user->SessionID.c_str(), &status,
		                     &length);
	return http_simple_get(url.c_str(), &status, &length);
}

// The arrays hold pointers into fields, which must therefore stay unchanged until the post
// returns. Lengths are passed separately, so values may contain zero bytes, as the upload data and
// PublishSave's field do.
char* Client::serverPost(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                         const User* user, int& status, int& length)
{
	std::vector<const char*> names, data;
	std::vector<unsigned long> lengths;
	for (auto& field : fields)
	{
		names.push_back(field.first.c_str());
		data.push_back(field.second.data());
		lengths.push_back(field.second.size());
	}
	// The list of names ends with a null pointer; no count is passed.
	names.push_back(nullptr);
	bool loggedIn = user && user->UserID != 0;
	// Kept in a named variable because the pointer from c_str must stay valid throughout the post.
	std::string userText = loggedIn ? format::NumberToString(user->UserID) : "";
	return http_multipart_post(url.c_str(), names.data(), data.data(), lengths.data(),
	                           loggedIn ? userText.c_str() : nullptr, loggedIn ? user->SessionID.c_str() : nullptr,
	                           &status, &length);
}

// Fetches and checks a reply before reading it as a document. False means failure. Search and tag
// edits use it; calls that need just success or failure stop at ParseServerReturn.
bool Client::jsonGet(const std::string& path, const User* user, Json::Value& document)
{
	std::string url;
	if (!SaveServerAddress(path, url))
		return false;
	int status = 0, length = 0;
	Body body(serverGet(url, user, status, length));
	if (ParseServerReturn(body.get(), status, true))
		return false;
	return serverreply::ReadReply(*this, BodyText(body.get()), document);
}

// Returns 0 and fills user, or returns 1. The password itself is not among the fields; the hash is
// taken over the username, "-" and the password's own hash.
int Client::Login(std::string username, std::string password, User& user)
{
	SetLastError("");
	// Cleared before anything can fail, so after an unsuccessful login the caller does not keep an
	// earlier session in user.
	user.UserID = 0;
	user.Username = "";
	user.SessionID = "";
	user.SessionKey = "";
	std::string hash = Md5Hex(username + "-" + Md5Hex(password));
	std::string url;
	if (!SaveServerAddress("/Login.json", url))
		return 1;
	int status = 0, length = 0;
	Body body(serverPost(url, { { "Username", username }, { "Hash", hash } }, nullptr, status, length));
	if (ParseServerReturn(body.get(), status, true))
		return 1;
	Json::Value document;
	if (!serverreply::ReadReply(*this, BodyText(body.get()), document))
		return 1;
	try
	{
		// The assignment happens after ReadLogin returns, so a throw leaves user cleared. Notices
		// in the reply are passed on through the callback.
		user = serverreply::ReadLogin(document, username,
		                              [this](serverreply::Notice notice) { AddServerNotification(notice); });
		return 0;
	}
	catch (const std::exception& e)
	{
		SetLastError(serverreply::ReadFailure(e.what()));
		return 1;
	}
}

// The common path of the simple actions: session, address, exchange, verdict. The session comes
// first, so a logged-out user gets an error without any traffic. fields is ignored when post is
// false.
int Client::saveAction(const std::string& path, bool post, const std::vector<std::pair<std::string, std::string>>& fields,
                       bool withKey, bool json)
{
	SetLastError("");
	User user;
	if (!requireSession(user))
		return 1;
	std::string url;
	if (!SaveServerAddress(path + (withKey ? KeyParameter(user) : std::string()), url))
		return 1;
	int status = 0, length = 0;
	Body body(post ? serverPost(url, fields, &user, status, length) : serverGet(url, &user, status, length));
	return ParseServerReturn(body.get(), status, json);
}

int Client::ExecVote(int saveID, int direction)
{
	// Direction 1 is sent as "Up" and any other value as "Down". This address has no query for a
	// key to join, and its reply is judged as plain text, hence the two false arguments.
	return saveAction("/Vote.api", true,
	                  { { "ID", format::NumberToString(saveID) }, { "Action", direction == 1 ? "Up" : "Down" } }, false,
	                  false);
}

int Client::AddComment(int saveID, std::string comment)
{
	return saveAction("/Browse/Comments.json?ID=" + format::NumberToString(saveID), true, { { "Comment", comment } },
	                  false, true);
}

int Client::ReportSave(int saveID, std::string reason)
{
	return saveAction("/Browse/Report.json?ID=" + format::NumberToString(saveID), true, { { "Reason", reason } }, true,
	                  true);
}

int Client::PublishSave(int saveID)
{
	// The field's value is a single zero byte. The length must be given to the string constructor,
	// as a plain "\0" literal would give an empty string.
	return saveAction("/Browse/View.json?ID=" + format::NumberToString(saveID), true,
	                  { { "ActionPublish", std::string(1, '\0') } }, true, true);
}

int Client::UnpublishSave(int saveID)
{
	// Shares its address with DeleteSave; the Mode parameter alone decides whether the save is
	// withdrawn or deleted.
	return saveAction("/Browse/Delete.json?ID=" + format::NumberToString(saveID) + "&Mode=Unpublish", false, {}, true,
	                  true);
}

int Client::DeleteSave(int saveID)
{
	return saveAction("/Browse/Delete.json?ID=" + format::NumberToString(saveID) + "&Mode=Delete", false, {}, true,
	                  true);
}

int Client::FavouriteSave(int saveID, bool favourite)
{
	SetLastError("");
	User user;
	if (!requireSession(user))
		return 1;
	// Adding is the default and has no Mode; removing appends "&Mode=Remove".
	std::string path = "/Browse/Favourite.json?ID=" + format::NumberToString(saveID) + KeyParameter(user);
	if (!favourite)
		path += "&Mode=Remove";
	std::string url;
	if (!SaveServerAddress(path, url))
		return 1;
	int status = 0, length = 0;
	Body body(serverGet(url, &user, status, length));
	return ParseServerReturn(body.get(), status, true);
}

// The caller owns the returned vector and each SaveInfo in it. Null means failure, with
// resultCount left at 0. No login is needed: a session with user id 0 just leads to an anonymous
// request.
std::vector<SaveInfo*>* Client::SearchSaves(int start, int count, std::string query, std::string sort,
                                            std::string category, int& resultCount)
{
	SetLastError("");
	resultCount = 0;
	User user = GetAuthUser();
	std::string path = "/Browse.json?Start=" + format::NumberToString(start) + "&Count=" + format::NumberToString(count);
	if (!query.empty() || !sort.empty())
	{
		path += "&Search_Query=";
		if (!query.empty())
			path += format::URLEncode(query);
		// The sort order travels as a word of the query: "sand" sorted by date becomes the encoded
		// form of "sand sort:date". Other sort values add no word, and the space is left out when
		// there is no query text.
		if (sort == "date")
		{
			if (!query.empty())
				path += format::URLEncode(" ");
			path += format::URLEncode("sort:") + format::URLEncode(sort);
		}
	}
	if (!category.empty())
		path += "&Category=" + format::URLEncode(category);
	Json::Value document;
	if (!jsonGet(path, &user, document))
		return nullptr;
	// Filled in place by ReadSaveList, so entries read before a throw are still reachable in the
	// handler.
	std::unique_ptr<std::vector<SaveInfo*>> saves(new std::vector<SaveInfo*>());
	try
	{
		int total = 0;
		serverreply::ReadSaveList(document, *saves, total);
		// Set only once the whole list has been read, so a failure never leaves a total behind.
		resultCount = total;
		return saves.release();
	}
	catch (const std::exception& e)
	{
		// The unique_ptr frees the vector but not what its raw pointers refer to, so the entries
		// are deleted by hand.
		for (SaveInfo* save : *saves)
			delete save;
		SetLastError(serverreply::ReadFailure(e.what()));
		return nullptr;
	}
}

std::vector<std::pair<std::string, int>>* Client::GetTags(int start, int count, std::string query, int& tagTotal)
{
	SetLastError("");
	tagTotal = 0;
	std::string path =
		"/Browse/Tags.json?Start=" + format::NumberToString(start) + "&Count=" + format::NumberToString(count);
	if (!query.empty())
		path += "&Search_Query=" + format::URLEncode(query);
	std::string url;
	if (!SaveServerAddress(path, url))
		return nullptr;
	int status = 0, length = 0;
	// Sent without a session, so the tag list does not depend on who is logged in.
	Body body(serverGet(url, nullptr, status, length));
	if (!body || status != 200)
	{
		SetLastError(http_ret_text(status));
		return nullptr;
	}
	Json::Value document;
	if (!serverreply::ReadReply(*this, BodyText(body.get()), document))
		return nullptr;
	try
	{
		// Holds plain values, so unlike in SearchSaves a throw needs no clean-up loop.
		std::unique_ptr<std::vector<std::pair<std::string, int>>> tags(new std::vector<std::pair<std::string, int>>());
		int total = 0;
		serverreply::ReadTagList(document, *tags, total);
		tagTotal = total;
		return tags.release();
	}
	catch (const std::exception& e)
	{
		SetLastError(serverreply::ReadFailure(e.what()));
		return nullptr;
	}
}

// Returns a new list, owned by the caller, read from the server's reply, or null on failure. The
// operation goes into the address unencoded, so it must be a plain word like the two passed below.
std::list<std::string>* Client::editTag(const char* operation, int saveID, std::string tag)
{
	SetLastError("");
	User user;
	if (!requireSession(user))
		return nullptr;
	std::string path = std::string("/Browse/EditTag.json?Op=") + operation + "&ID=" + format::NumberToString(saveID) +
	                   "&Tag=" + format::URLEncode(tag) + KeyParameter(user);
	Json::Value document;
	if (!jsonGet(path, &user, document))
		return nullptr;
	try
	{
		return new std::list<std::string>(serverreply::ReadTagEdit(document));
	}
	catch (const std::exception& e)
	{
		SetLastError(serverreply::ReadFailure(e.what()));
		return nullptr;
	}
}

std::list<std::string>* Client::AddTag(int saveID, std::string tag)
{
	return editTag("add", saveID, tag);
}

std::list<std::string>* Client::RemoveTag(int saveID, std::string tag)
{
	return editTag("delete", saveID, tag);
}

// Returns 0 with the server's new id stored in save, or 1 with an error text.
int Client::UploadSave(SaveInfo& save)
{
	SetLastError("");
	User user;
	if (!requireSession(user))
		return 1;
	if (!save.GetGameSave())
	{
		SetLastError("Empty game save");
		return 1;
	}
	// Cleared before the data is built. A failure from here on leaves the save with id 0, while
	// the two checks above leave its id alone.
	save.SetID(0);
	std::vector<char> data = save.GetGameSave()->Serialise();
	if (data.empty())
	{
		SetLastError("Cannot serialize game save");
		return 1;
	}
	std::string url;
	if (!SaveServerAddress("/Save.api", url))
		return 1;
	int status = 0, length = 0;
	// The data string is built from a range, not a C string, so zero bytes in the serialised save
	// are kept.
	Body body(serverPost(url,
	                     { { "Name", save.GetName() },
	                       { "Description", save.GetDescription() },
	                       { "Data:save.bin", std::string(data.begin(), data.end()) },
	                       { "Publish", save.GetPublished() ? "Public" : "Private" } },
	                     &user, status, length));
	if (ParseServerReturn(body.get(), status, false))
		return 1;
	// "OK", one separator character, then the new id.
	std::string text = BodyText(body.get());
	// "OK 1234" gives 1234. The length test is needed because substr throws when it starts past
	// the end, as it would for a bare "OK". Id 0 then counts as a missing id.
	int id = text.size() >= 3 ? format::StringToNumber<int>(text.substr(3)) : 0;
	if (id == 0)
	{
		SetLastError("Server did not return Save ID");
		return 1;
	}
	save.SetID(id);
	return 0;
}
