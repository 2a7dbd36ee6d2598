// Client's preferences store: typed getters over dotted key paths, the recursive setters
// and the writing of "vellisand.pref" (see Client.h).
#include "client/Client.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "client/SaveDirectory.h"

namespace
{
const char* PrefsFileName = "vellisand.pref";

// Writes every byte of text to fd, retrying short writes; false on any failure.
bool WriteWhole(int fd, const std::string& text)
{
	size_t written = 0;
	while (written < text.size())
	{
		ssize_t result = write(fd, text.data() + written, text.size() - written);
		if (result < 0 && errno == EINTR)
			continue;
		if (result <= 0)
			return false;
		written += (size_t)result;
	}
	return true;
}

// Replaces the file at path by text: a temporary file beside it, readable by its owner
// only, is written, flushed to the disk and then renamed over the old file, so the old
// file stays whole unless the new one is complete.
bool ReplaceFile(const std::string& path, const std::string& text)
{
	std::string temporary = path + ".tmp";
	int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	if (fd < 0)
		return false;
	bool ok = fchmod(fd, 0600) == 0 && WriteWhole(fd, text) && fsync(fd) == 0;
	ok = (close(fd) == 0) && ok;
	if (ok && rename(temporary.c_str(), path.c_str()) == 0)
		return true;
	unlink(temporary.c_str());
	return false;
}

template<typename T, typename Convert>
std::vector<T> ArrayOf(const Json::Value& found, Convert convert)
{
	std::vector<T> values;
	try
	{
		for (Json::ArrayIndex i = 0; i < found.size(); i++)
			values.push_back(convert(found[i]));
	}
	catch (const std::exception&)
	{
		values.clear();
	}
	return values;
}
}

Json::Value Client::GetPref(Json::Value root, std::string key, Json::Value defaultValue)
{
	try
	{
		size_t dot = key.find('.');
		const Json::Value& level = root;
		if (dot == std::string::npos)
			return level.isMember(key) ? level[key] : defaultValue;
		return GetPref(level[key.substr(0, dot)], key.substr(dot + 1), defaultValue);
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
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

namespace
{
// The preferences document as a getter sees it: a copy, so lookups never change it.
Json::Value DocumentCopy(std::mutex& mutex, const Json::Value& document)
{
	std::lock_guard<std::mutex> lock(mutex);
	return document;
}
}

std::string Client::GetPrefString(std::string key, std::string defaultValue)
{
	try
	{
		return GetPref(DocumentCopy(prefsMutex, prefsDoc), key, defaultValue).asString();
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
}

double Client::GetPrefNumber(std::string key, double defaultValue)
{
	try
	{
		return GetPref(DocumentCopy(prefsMutex, prefsDoc), key, defaultValue).asDouble();
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
}

int Client::GetPrefInteger(std::string key, int defaultValue)
{
	try
	{
		return GetPref(DocumentCopy(prefsMutex, prefsDoc), key, defaultValue).asInt();
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
}

unsigned int Client::GetPrefUInteger(std::string key, unsigned int defaultValue)
{
	try
	{
		return GetPref(DocumentCopy(prefsMutex, prefsDoc), key, defaultValue).asUInt();
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
}

bool Client::GetPrefBool(std::string key, bool defaultValue)
{
	try
	{
		return GetPref(DocumentCopy(prefsMutex, prefsDoc), key, defaultValue).asBool();
	}
	catch (const std::exception&)
	{
		return defaultValue;
	}
}

std::vector<std::string> Client::GetPrefStringArray(std::string key)
{
	return ArrayOf<std::string>(GetPref(DocumentCopy(prefsMutex, prefsDoc), key, Json::Value()),
	                            [](const Json::Value& v) { return v.asString(); });
}

std::vector<double> Client::GetPrefNumberArray(std::string key)
{
	return ArrayOf<double>(GetPref(DocumentCopy(prefsMutex, prefsDoc), key, Json::Value()),
	                       [](const Json::Value& v) { return v.asDouble(); });
}

std::vector<int> Client::GetPrefIntegerArray(std::string key)
{
	return ArrayOf<int>(GetPref(DocumentCopy(prefsMutex, prefsDoc), key, Json::Value()),
	                    [](const Json::Value& v) { return v.asInt(); });
}

std::vector<unsigned int> Client::GetPrefUIntegerArray(std::string key)
{
	return ArrayOf<unsigned int>(GetPref(DocumentCopy(prefsMutex, prefsDoc), key, Json::Value()),
	                             [](const Json::Value& v) { return v.asUInt(); });
}

std::vector<bool> Client::GetPrefBoolArray(std::string key)
{
	return ArrayOf<bool>(GetPref(DocumentCopy(prefsMutex, prefsDoc), key, Json::Value()),
	                     [](const Json::Value& v) { return v.asBool(); });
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
	return ReplaceFile(path, text.str());
}
