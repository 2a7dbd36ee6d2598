// Reading the save server's JSON replies: the parse every reply goes through and the readers
// of the login, search, tag list and tag edit replies. Shared by Client's blocking server
// calls, the parsers of its asynchronous queries, the save preview's own downloads and the
// reply fuzz harness.
//
// The reading rules: a member that is absent or null reads as 0, false or "" (jsoncpp's
// conversions); numbers, booleans and texts convert as jsoncpp allows; anything else
// (an array or object where one value is wanted, text where a number is wanted, a
// number outside the int range) throws Json::Exception, which makes the whole reading
// fail. Parse itself never throws: a reply nested too deeply for the reader, or one the
// reader chokes on otherwise, is simply not JSON.
#pragma once

#include <json/json.h>

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "client/User.h"

class Client;
class SaveInfo;

namespace serverreply
{
// Parses text as one JSON document. False with the reader's description in errors.
bool Parse(const std::string& text, Json::Value& document, std::string& errors);

// The array a list member holds: an absent member or a single value counts as empty;
// an object with members throws.
Json::Value ArrayOf(const Json::Value& value);

// The member of an object (null when absent, or for a null value); throws for anything
// that is neither an object nor null.
const Json::Value& Member(const Json::Value& object, const char* name);

// Parse, and on failure the client's last error "Could not read response: " and the
// reader's description.
bool ReadReply(Client& client, const std::string& text, Json::Value& document);

// "Could not read response: " and the reason.
std::string ReadFailure(const std::string& reason);

// A server notification as the login reply carries it: (text, link).
using Notice = std::pair<std::string, std::string>;

// The session a login reply grants to username. Each notification is handed to notice as
// soon as it is read, so those read before a failure stay handed over.
User ReadLogin(const Json::Value& reply, const std::string& username, const std::function<void(Notice)>& notice);
// The records of a search reply, appended to saves (the caller owns them, also when the
// reading fails halfway), and its "Count".
void ReadSaveList(const Json::Value& reply, std::vector<SaveInfo*>& saves, int& total);
// The (tag, count) pairs of a tag list reply and its "TagTotal".
void ReadTagList(const Json::Value& reply, std::vector<std::pair<std::string, int>>& tags, int& total);
// The save's tags after a tag edit, in the order of the reply.
std::list<std::string> ReadTagEdit(const Json::Value& reply);
}
