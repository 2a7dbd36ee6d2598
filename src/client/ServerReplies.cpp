// The JSON reading helpers of Client's server calls.
#include "client/ServerReplies.h"

#include "client/Client.h"

#include <cstring>
#include <sstream>

namespace serverreply
{
bool Parse(const std::string& text, Json::Value& document, std::string& errors)
{
	Json::CharReaderBuilder builder;
	std::istringstream stream(text);
	return Json::parseFromStream(builder, stream, &document, &errors);
}

Json::Value ArrayOf(const Json::Value& value)
{
	if (value.isArray())
		return value;
	if (value.isObject() && value.size() > 0)
		throw Json::LogicError("an object where a list was expected");
	return Json::Value(Json::arrayValue);
}

const Json::Value& Member(const Json::Value& object, const char* name)
{
	static const Json::Value none;
	if (object.isNull())
		return none;
	if (!object.isObject())
		throw Json::LogicError(std::string("a value without members where \"") + name + "\" was expected");
	const Json::Value* found = object.find(name, name + strlen(name));
	return found ? *found : none;
}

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
}
