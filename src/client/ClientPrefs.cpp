// Client's preferences store: typed getters over dotted key paths, the recursive setters
// and the writing of "vellisand.pref" (see Client.h).
#include "client/Client.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "client/FileIO.h"
#include "client/SaveDirectory.h"

namespace
{
const char* PrefsFileName = "vellisand.pref";
const char* PrefsTemporaryName = "vellisand.pref.tmp";

// The value at the dotted key path, found in place: null when the path does not resolve
// through objects (a missing member, or a null, number, text or array on the way).
const Json::Value* FindPref(const Json::Value& root, const std::string& key)
{
	const Json::Value* level = &root;
	size_t begin = 0;
	while (true)
	{
		if (!level->isObject())
			return nullptr;
		size_t dot = key.find('.', begin);
		size_t end = dot == std::string::npos ? key.size() : dot;
		const Json::Value* member = level->find(key.data() + begin, key.data() + end);
		if (dot == std::string::npos || !member)
			return member;
		level = member;
		begin = dot + 1;
	}
}

// A typed getter: the value at key converted under the document's lock, so that neither the
// document nor more of it than the one value is ever copied; the default when the path does
// not resolve or the value does not convert.
template<typename T, typename Convert>
T Lookup(std::mutex& mutex, const Json::Value& document, const std::string& key, T defaultValue, Convert convert)
{
	std::lock_guard<std::mutex> lock(mutex);
	try
	{
		const Json::Value* found = FindPref(document, key);
		return found ? convert(*found) : defaultValue;
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
}

// An array getter: every element converted, or nothing when one does not convert.
template<typename T, typename Convert>
std::vector<T> LookupArray(std::mutex& mutex, const Json::Value& document, const std::string& key, Convert convert)
{
	std::lock_guard<std::mutex> lock(mutex);
	std::vector<T> values;
	try
	{
		const Json::Value* found = FindPref(document, key);
		for (Json::ArrayIndex i = 0; found && i < found->size(); i++)
			values.push_back(convert((*found)[i]));
	}
	catch (const std::exception&)
	{
		values.clear();
	}
	return values;
}
}

Json::Value Client::GetPref(const Json::Value& root, std::string key, Json::Value defaultValue)
{
	const Json::Value* found = FindPref(root, key);
	return found ? *found : defaultValue;
}

Json::Value Client::SetPrefHelper(Json::Value root, std::string key, Json::Value value)
{
	size_t dot = key.find('.');
	if (dot == std::string::npos)
	{
		root[key] = value;
		return root;
	}
	std::string head = key.substr(0, dot);
	root[head] = SetPrefHelper(GetPref(root, head, Json::Value()), key.substr(dot + 1), value);
	return root;
}

std::string Client::GetPrefString(std::string key, std::string defaultValue)
{
	return Lookup(prefsMutex, prefsDoc, key, defaultValue, [](const Json::Value& v) { return v.asString(); });
}

double Client::GetPrefNumber(std::string key, double defaultValue)
{
	return Lookup(prefsMutex, prefsDoc, key, defaultValue, [](const Json::Value& v) { return v.asDouble(); });
}

int Client::GetPrefInteger(std::string key, int defaultValue)
{
	return Lookup(prefsMutex, prefsDoc, key, defaultValue, [](const Json::Value& v) { return v.asInt(); });
}

unsigned int Client::GetPrefUInteger(std::string key, unsigned int defaultValue)
{
	return Lookup(prefsMutex, prefsDoc, key, defaultValue, [](const Json::Value& v) { return v.asUInt(); });
}

bool Client::GetPrefBool(std::string key, bool defaultValue)
{
	return Lookup(prefsMutex, prefsDoc, key, defaultValue, [](const Json::Value& v) { return v.asBool(); });
}

std::vector<std::string> Client::GetPrefStringArray(std::string key)
{
	return LookupArray<std::string>(prefsMutex, prefsDoc, key, [](const Json::Value& v) { return v.asString(); });
}

std::vector<double> Client::GetPrefNumberArray(std::string key)
{
	return LookupArray<double>(prefsMutex, prefsDoc, key, [](const Json::Value& v) { return v.asDouble(); });
}

std::vector<int> Client::GetPrefIntegerArray(std::string key)
{
	return LookupArray<int>(prefsMutex, prefsDoc, key, [](const Json::Value& v) { return v.asInt(); });
}

std::vector<unsigned int> Client::GetPrefUIntegerArray(std::string key)
{
	return LookupArray<unsigned int>(prefsMutex, prefsDoc, key, [](const Json::Value& v) { return v.asUInt(); });
}

std::vector<bool> Client::GetPrefBoolArray(std::string key)
{
	return LookupArray<bool>(prefsMutex, prefsDoc, key, [](const Json::Value& v) { return v.asBool(); });
}

void Client::SetPref(std::string key, Json::Value value)
{
	std::lock_guard<std::mutex> lock(prefsMutex);
	try
	{
		size_t dot = key.find('.');
		if (dot == std::string::npos)
		{
			prefsDoc[key] = value;
			return;
		}
		std::string head = key.substr(0, dot);
		const Json::Value& document = prefsDoc;
		Json::Value changed = SetPrefHelper(document[head], key.substr(dot + 1), value);
		prefsDoc[head] = changed;
	}
	catch (const std::exception&)
	{
		// A value on the path that is not an object: the document keeps its old value.
	}
}

void Client::SetPref(std::string key, std::vector<Json::Value> values)
{
	Json::Value array;  // null for no values
	for (Json::Value& value : values)
		array.append(value);
	SetPref(key, array);
}

bool Client::WritePrefs()
{
	std::string path = SaveDirPath(PrefsFileName);
	if (path.empty())
		return false;
	User user = GetAuthUser();
	std::ostringstream text;
	{
		std::lock_guard<std::mutex> lock(prefsMutex);
		// A document that is not an object was edited by hand; it is written as it is,
		// without the session.
		if (prefsDoc.isNull() || prefsDoc.isObject())
		{
			Json::Value& stored = prefsDoc["User"];
			if (user.UserID == 0)
				stored = Json::Value();
			else
			{
				if (!stored.isObject())
					stored = Json::Value(Json::objectValue);
				stored["ID"] = user.UserID;
				stored["SessionID"] = user.SessionID;
				stored["SessionKey"] = user.SessionKey;
				stored["Username"] = user.Username;
				stored["Elevation"] = User::ElevationText(user.UserElevation);
			}
		}
		text << prefsDoc;
	}
	if (prefsFileUnreadable && rename(path.c_str(), (path + ".bad").c_str()) == 0)
		prefsFileUnreadable = false;
	std::string bytes = text.str();
	return ReplaceFile(path, bytes.data(), bytes.size(), 0600, PrefsTemporaryName);
}
