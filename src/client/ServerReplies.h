// Reading the save server's JSON replies, shared by Client's blocking server calls and
// the parsers of its asynchronous queries. Private to src/client.
//
// The reading rules: a member that is absent or null reads as 0, false or "" (jsoncpp's
// conversions); numbers, booleans and texts convert as jsoncpp allows; anything else
// (an array or object where one value is wanted, text where a number is wanted, a
// number outside the int range) throws Json::Exception, which makes the whole reading
// fail.
#pragma once

#include <json/json.h>

#include <string>

class Client;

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
}
