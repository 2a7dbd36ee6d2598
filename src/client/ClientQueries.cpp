// Client's asynchronous queries (request factories that RequestBroker runs, each with
// its reply parser) and the blocking fetches of one save's details and data.
// Factories run on the frontend's thread; the parsers on the broker's worker, touching
// nothing but the body and their new result.
#include "client/Client.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "client/CommentEntry.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "client/ServerReplies.h"
#include "client/UserInfo.h"
#include "client/http/HTTP.h"
#include "client/requestbroker/APIRequest.h"
#include "client/requestbroker/APIResultParser.h"
#include "client/requestbroker/WebRequest.h"
#include "common/Format.h"

namespace
{
using serverreply::Member;

// False for a null body as well as for text that fails to parse. The body goes in without its
// length, so it must end in a zero byte. The parse error text is dropped because a null result is
// all these parsers report.
bool ParseBody(unsigned char* body, Json::Value& document)
{
	std::string errors;
	return body && serverreply::Parse(reinterpret_cast<char*>(body), document, errors);
}

// A parser's reading: the result of read on the body's document, or null for a body
// that is not JSON or whose reading throws.
template<typename Read>
void* ReadBody(unsigned char* body, Read read)
{
	try
	{
		// The document dies when this function returns, so what read returns must own its data and
		// hold no reference into the document.
		Json::Value document;
		if (!ParseBody(body, document))
			return nullptr;
		return read(document);
	}
	catch (const std::exception&)
	{
		// JSON conversion errors derive from std::exception, so a field of the wrong type ends
		// here as a null result instead of escaping into the worker thread.
		return nullptr;
	}
}

using serverrecord::ReadSaveInfo;

// Turns a reply into a yes or no: {"Status": 1} gives a non-null token, while {"Status": 0} or
// {"Status": "1"} gives null. The isIntegral test comes first so that text is turned down without
// a conversion.
class StatusParser : public APIResultParser
{
public:
	void* ProcessResponse(unsigned char* body, int) override
	{
		return ReadBody(body, [](const Json::Value& document) -> void* {
			const Json::Value& status = Member(document, "Status");
			// A token that owns nothing: only whether it is null matters.
			return status.isIntegral() && status.asInt() == 1 ? reinterpret_cast<void*>(1) : nullptr;
		});
	}
	// Must stay empty: the token is the number 1 cast to a pointer, and deleting it would be
	// undefined behaviour.
	void Cleanup(void*) override {}
};

class UserInfoParser : public APIResultParser
{
public:
	void* ProcessResponse(unsigned char* body, int) override
	{
		return ReadBody(body, [](const Json::Value& document) {
			const Json::Value& user = Member(document, "User");
			const Json::Value& saves = Member(user, "Saves");
			const Json::Value& forum = Member(user, "Forum");
			// The arguments are matched by position and many neighbours share a type, so a swapped
			// pair would still compile. A field that cannot be converted throws and costs the
			// whole result, not just that field.
			return new UserInfo(Member(user, "ID").asInt(), Member(user, "Age").asInt(),
			                    Member(user, "Username").asString(), Member(user, "Biography").asString(),
			                    Member(user, "Location").asString(), Member(user, "Website").asString(),
			                    Member(saves, "Count").asInt(), float(Member(saves, "AverageScore").asInt()),
			                    Member(saves, "HighestScore").asInt(), Member(forum, "Topics").asInt(),
			                    Member(forum, "Replies").asInt(), Member(forum, "Reputation").asInt());
		});
	}
	void Cleanup(void* result) override { delete static_cast<UserInfo*>(result); }
};

class SaveInfoParser : public APIResultParser
{
public:
	// Uses the same reader as the blocking GetSave, so both routes build a SaveInfo from the same
	// fields.
	void* ProcessResponse(unsigned char* body, int) override { return ReadBody(body, ReadSaveInfo); }
	void Cleanup(void* result) override { delete static_cast<SaveInfo*>(result); }
};

// Does its own parsing instead of going through ReadBody: a throw halfway through the list must
// also release the entries already made, and ReadBody knows nothing of them.
class CommentsParser : public APIResultParser
{
public:
	// The vector holds raw pointers, so the entries have to be deleted before the vector itself.
	// Shared by both failure paths and by Cleanup.
	static void Free(std::vector<CommentEntry*>* comments)
	{
		for (CommentEntry* comment : *comments)
			delete comment;
		delete comments;
	}
	void* ProcessResponse(unsigned char* body, int) override
	{
		// Declared outside the try block so that the catch handler can still reach and free it.
		std::vector<CommentEntry*>* comments = new std::vector<CommentEntry*>();
		try
		{
			Json::Value document;
			if (!ParseBody(body, document))
			{
				Free(comments);
				return nullptr;
			}
			for (auto& item : serverreply::ArrayOf(document))
			{
				comments->push_back(new CommentEntry(serverrecord::ReadCommentEntry(item)));
			}
			// A page without comments is an empty vector, not null, which keeps it distinct from a
			// failure.
			return comments;
		}
		catch (const std::exception&)
		{
			Free(comments);
			return nullptr;
		}
	}
	void Cleanup(void* result) override { Free(static_cast<std::vector<CommentEntry*>*>(result)); }
};

// The path of a save's file on the static host: "/<id>[_<date>].vsc".
std::string SaveDataPath(int saveID, int saveDate)
{
	std::string path = "/" + format::NumberToString(saveID);
	// Date 0 means the current version and adds nothing: save 21 gives "/21.vsc", and with date
	// 1300000000 it gives "/21_1300000000.vsc".
	if (saveDate)
		path += "_" + format::NumberToString(saveDate);
	return path + ".vsc";
}

// Shared by GetSave and GetSaveAsync. Save 21 gives "/Browse/View.json?ID=21"; a non-zero date is
// appended as "&Date=" and the number.
std::string SaveDetailsPath(int saveID, int saveDate)
{
	std::string path = "/Browse/View.json?ID=" + format::NumberToString(saveID);
	if (saveDate)
		path += "&Date=" + format::NumberToString(saveDate);
	return path;
}

// A handle with id 0 and no listener, passed by every factory here.
const RequestBroker::ListenerHandle NoListener(0, nullptr);

// "http://" + host + path, or "" while the host setting is empty: the request then
// fails without opening a connection.
std::string Address(const std::string& host, const std::string& path)
{
	return host.empty() ? "" : "http://" + host + path;
}
}

RequestBroker::Request* Client::GetUserInfoAsync(std::string username)
{
	// The name is encoded because it may hold "&" or spaces, which would otherwise break up the
	// query.
	return new APIRequest(Address(SaveServerHost(), "/User.json?Name=" + format::URLEncode(username)),
	                      new UserInfoParser(), NoListener, 0);
}

RequestBroker::Request* Client::SaveUserInfoAsync(UserInfo info)
{
	// Only these two fields of info are sent; changes to its other members have no effect on the
	// server.
	std::map<std::string, std::string> form = { { "Biography", info.Biography }, { "Location", info.Location } };
	return new APIRequest(Address(SaveServerHost(), "/Profile.json"), form, new StatusParser(), NoListener, 0);
}

RequestBroker::Request* Client::GetSaveAsync(int saveID, int saveDate)
{
	return new APIRequest(Address(SaveServerHost(), SaveDetailsPath(saveID, saveDate)), new SaveInfoParser(),
	                      NoListener, 0);
}

RequestBroker::Request* Client::GetCommentsAsync(int saveID, int start, int count)
{
	std::string path = "/Browse/Comments.json?ID=" + format::NumberToString(saveID) +
	                   "&Start=" + format::NumberToString(start) + "&Count=" + format::NumberToString(count);
	return new APIRequest(Address(SaveServerHost(), path), new CommentsParser(), NoListener, 0);
}

// A plain WebRequest without a parser, since the reply is the save file's bytes and not JSON.
RequestBroker::Request* Client::GetSaveDataAsync(int saveID, int saveDate)
{
	WebRequest* request = new WebRequest(Address(StaticServerHost(), SaveDataPath(saveID, saveDate)), NoListener, 0);
	request->Authenticate = false;
	return request;
}

// Blocks for the exchange and returns a new SaveInfo that the caller must delete, or null on
// failure.
SaveInfo* Client::GetSave(int saveID, int saveDate)
{
	SetLastError("");
	std::string url;
	if (!SaveServerAddress(SaveDetailsPath(saveID, saveDate), url))
		return nullptr;
	User user = GetAuthUser();
	int status = 0, length = 0;
	char* body = serverGet(url, &user, status, length);
	// One branch covers a missing body and a bad status; free accepts null, so no separate test is
	// needed.
	if (!body || status != 200)
	{
		free(body);
		SetLastError(http_ret_text(status));
		return nullptr;
	}
	Json::Value document;
	bool parsed = serverreply::ReadReply(*this, body, document);
	// Freed before the result is checked, so both outcomes release it. The document keeps its own
	// copies of the strings.
	free(body);
	if (!parsed)
		return nullptr;
	try
	{
		return ReadSaveInfo(document);
	}
	catch (const std::exception& e)
	{
		SetLastError(serverreply::ReadFailure(e.what()));
		return nullptr;
	}
}

// On success the caller owns the returned buffer and must release it with free, not delete. Its
// size is in dataLength, since the bytes may contain zeros.
unsigned char* Client::GetSaveData(int saveID, int saveDate, int& dataLength)
{
	SetLastError("");
	dataLength = 0;
	std::string url;
	if (!StaticServerAddress(SaveDataPath(saveID, saveDate), url))
		return nullptr;
	int status = 0;
	// The static host gets no session headers.
	char* body = serverGet(url, nullptr, status, dataLength);
	if (body && status == 200)
		return reinterpret_cast<unsigned char*>(body);
	// Called just for its error text. With a null body even status 200 is turned into a malformed
	// response, so an error is set on every path that gets here.
	ParseServerReturn(nullptr, status, true);
	free(body);
	return nullptr;
}

// Copies the bytes so that the caller has nothing to free. A failed fetch and a zero-length file
// both come back empty; a caller that must tell them apart needs the other overload.
std::vector<unsigned char> Client::GetSaveData(int saveID, int saveDate)
{
	int length = 0;
	unsigned char* data = GetSaveData(saveID, saveDate, length);
	if (!data)
		return {};
	std::vector<unsigned char> bytes(data, data + length);
	free(data);
	return bytes;
}
