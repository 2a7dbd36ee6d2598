// The JSON reading helpers of Client's server calls and the readers of their replies.
#include "client/ServerReplies.h"

#include "client/Client.h"
#include "client/SaveInfo.h"

#include <cstring>
#include <memory>
#include <sstream>

namespace serverreply
{
// Returns false with the reason in errors for text that is not JSON, whether jsoncpp reports it or
// throws.
bool Parse(const std::string& text, Json::Value& document, std::string& errors)
{
	try
	{
		Json::CharReaderBuilder builder;
		std::istringstream stream(text);
		return Json::parseFromStream(builder, stream, &document, &errors);
	}
	catch (const std::exception& error)
	{
		// jsoncpp throws instead of reporting for a few inputs, nesting beyond its stack
		// limit among them; such a reply reads as not JSON like any other.
		document = Json::Value();
		errors = error.what();
		return false;
	}
}

// Gives callers something they can always loop over: null, a plain value or an empty object
// becomes an empty list. Only an object with members is refused, as its contents would otherwise
// be lost unnoticed.
Json::Value ArrayOf(const Json::Value& value)
{
	if (value.isArray())
		return value;
	if (value.isObject() && value.size() > 0)
		throw Json::LogicError("an object where a list was expected");
	return Json::Value(Json::arrayValue);
}

// Looks a member up without ever adding it. The reference points into object or to the shared
// null, so it must not outlive object. A null object is accepted, which makes a missing parent
// read like a missing member.
const Json::Value& Member(const Json::Value& object, const char* name)
{
	// Static, so that the reference returned stays valid after the call.
	static const Json::Value none;
	if (object.isNull())
		return none;
	if (!object.isObject())
		throw Json::LogicError(std::string("a value without members where \"") + name + "\" was expected");
	const Json::Value* found = object.find(name, name + strlen(name));
	return found ? *found : none;
}

// Parse with the failure passed on to the client as its last error; document is of use only when
// this returns true.
bool ReadReply(Client& client, const std::string& text, Json::Value& document)
{
	std::string errors;
	if (Parse(text, document, errors))
		return true;
	client.SetLastError(ReadFailure(errors));
	return false;
}

std::string ReadFailure(const std::string& reason)
{
	return "Could not read response: " + reason;
}

// The user's own fields are converted before the first notice goes out, so a bad one throws with
// nothing announced. A bad notification throws after those before it have been delivered. The name
// comes from the caller, not from the reply.
User ReadLogin(const Json::Value& reply, const std::string& username, const std::function<void(Notice)>& notice)
{
	int userID = Member(reply, "UserID").asInt();
	std::string sessionID = Member(reply, "SessionID").asString();
	std::string sessionKey = Member(reply, "SessionKey").asString();
	std::string elevation = Member(reply, "Elevation").asString();
	for (auto& item : ArrayOf(Member(reply, "Notifications")))
	{
		std::string link = Member(item, "Link").asString();
		std::string text = Member(item, "Text").asString();
		notice({ text, link });
	}
	User user(userID, username);
	user.SessionID = sessionID;
	user.SessionKey = sessionKey;
	user.UserElevation = User::ElevationFromText(elevation);
	return user;
}

// Appends to saves without clearing it, and the caller owns what is added. If an entry throws,
// those before it stay in the vector and still have to be deleted.
void ReadSaveList(const Json::Value& reply, std::vector<SaveInfo*>& saves, int& total)
{
	total = Member(reply, "Count").asInt();
	for (auto& item : ArrayOf(Member(reply, "Saves")))
	{
		// The unique_ptr frees the entry being read if a later member cannot be converted.
		std::unique_ptr<SaveInfo> save(new SaveInfo(Member(item, "ID").asInt(), Member(item, "Created").asInt(),
		                                            Member(item, "Updated").asInt(), Member(item, "ScoreUp").asInt(),
		                                            Member(item, "ScoreDown").asInt(),
		                                            Member(item, "Username").asString(), Member(item, "Name").asString()));
		save->SetVersion(Member(item, "Version").asInt());
		save->SetPublished(Member(item, "Published").asBool());
		saves.push_back(save.release());
	}
}

// Appends in the order of the reply. total is the server's own figure and may differ from the
// number of tags listed.
void ReadTagList(const Json::Value& reply, std::vector<std::pair<std::string, int>>& tags, int& total)
{
	total = Member(reply, "TagTotal").asInt();
	for (auto& item : ArrayOf(Member(reply, "Tags")))
	{
		int uses = Member(item, "Count").asInt();
		tags.emplace_back(Member(item, "Tag").asString(), uses);
	}
}

// Keeps the order of the reply, where SaveInfo would sort. Without a "Tags" member the list is
// empty.
std::list<std::string> ReadTagEdit(const Json::Value& reply)
{
	std::list<std::string> tags;
	for (auto& item : ArrayOf(Member(reply, "Tags")))
	{
		if (item.isArray() || item.isObject())
			throw Json::LogicError("a tag that is not a text");
		tags.push_back(item.asString());
	}
	return tags;
}
}
