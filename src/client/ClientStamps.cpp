// Client's stamp store: one save file per stamp in "Vellisand/stamps" under the save
// directory and the index "stamps.def" that orders them, newest or last used first.
// Used by the game screen (adding, loading, moving to the front) and the stamps
// browser (paging, deleting, rescanning).
//
// A stamp id is 10 lower-case hexadecimal digits: the second it was made and a count
// of the stamps made before it in that second. Only such ids are ever read from the
// index or turned into paths, so nothing in the index can name a file outside the
// stamp folder.
#include "client/Client.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>

#include "client/FileIO.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/SaveFile.h"
#include "common/Log.h"

namespace
{
const size_t StampIdLength = 10;
const int MaxStampsPerSecond = 256; // the two-digit counter

std::string StampFolder()
{
	return SaveDirPath("Vellisand/stamps");
}

std::string StampPath(const std::string& id)
{
	std::string folder = StampFolder();
	return folder.empty() ? "" : folder + "/" + id + ".stm";
}
}

bool Client::IsStampId(const std::string& id)
{
	if (id.size() != StampIdLength)
		return false;
	for (char c : id)
		if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
			return false;
	return true;
}

void Client::loadStampIndex()
{
	std::string folder = StampFolder();
	if (folder.empty())
		return;
	std::string path = folder + "/stamps.def";
	std::string index, reason;
	SmallFile found = ReadSmallFile(path, SmallFileLimit, index, reason);
	if (found == SmallFile::Refused)
	{
		// Kept aside, so that the next rewrite of the index can take its place.
		Logf("Stamp index %s was ignored, %s", path.c_str(), reason.c_str());
		rename(path.c_str(), (path + ".bad").c_str());
		return;
	}
	for (size_t at = 0; at < index.size(); at += StampIdLength)
	{
		// A record ends at its first zero byte; a final record may be short.
		std::string id(index.c_str() + at, strnlen(index.c_str() + at, std::min(StampIdLength, index.size() - at)));
		if (id.empty())
			break;
		// A record that is not a stamp id (a damaged or hand-edited index) is skipped.
		if (IsStampId(id))
			stampIds.push_back(id);
	}
}

void Client::updateStamps()
{
	std::string folder = StampFolder();
	if (folder.empty())
		return;
	MakeDirectory(folder.c_str());
	std::vector<char> index;
	for (auto& id : stampIds)
	{
		std::string record = id.substr(0, StampIdLength);
		record.resize(StampIdLength, '\0');
		index.insert(index.end(), record.begin(), record.end());
	}
	index.push_back('\0');
	WriteFile(index, folder + "/stamps.def");
}

std::string Client::AddStamp(GameSave* save)
{
	std::string folder = StampFolder();
	if (folder.empty() || !save)
		return "";
	unsigned int now = unsigned(time(nullptr));
	unsigned int second = stampSecond;
	int count = stampSecondCount;
	// A clock that stands still or goes back keeps counting on from the last id made, and
	// a full second's counter moves on to the next second, so ids never repeat and never
	// grow past 10 digits.
	if (now <= second && second != 0)
	{
		count++;
		if (count >= MaxStampsPerSecond)
		{
			second++;
			count = 0;
		}
	}
	else
	{
		second = now;
		count = 0;
	}
	char id[16];
	snprintf(id, sizeof(id), "%08x%02x", second, unsigned(count));

	MakeDirectory(SaveDirPath("Vellisand").c_str());
	MakeDirectory(folder.c_str());
	Json::Value record(Json::objectValue);
	record["type"] = "stamp";
	record["username"] = GetAuthUser().Username;
	// Only the file's own name: the record travels inside the save wherever it goes.
	record["name"] = std::string(id) + ".stm";
	record["date"] = Json::UInt64(time(nullptr));
	if (authors.size() > 0)
	{
		record["links"] = Json::Value(Json::arrayValue);
		record["links"].append(authors);
	}
	save->authors = record;

	std::vector<char> bytes = save->Serialise();
	if (bytes.empty())
		return "";
	if (WriteFile(bytes, StampPath(id)) != 0)
		return "";
	stampSecond = second;
	stampSecondCount = count;
	stampIds.push_front(id);
	updateStamps();
	return id;
}

SaveFile* Client::GetStamp(std::string id)
{
	std::unique_ptr<SaveFile> file(new SaveFile(id));
	file->SetDisplayName(id);
	if (!IsStampId(id))
	{
		file->SetLoadingError("Not a stamp name");
		return file.release();
	}
	std::string path = StampPath(id);
	if (path.empty() || !FileExists(path))
		return file.release();
	try
	{
		file->SetGameSave(new GameSave(ReadFile(path)));
	}
	catch (const ParseException& e)
	{
		std::cerr << "Client: Invalid stamp file, " << id << " " << e.what() << std::endl;
		file->SetLoadingError(e.what());
	}
	return file.release();
}

void Client::DeleteStamp(std::string id)
{
	for (auto entry = stampIds.begin(); entry != stampIds.end(); ++entry)
		if (*entry == id)
		{
			// The id came from the list, which holds stamp ids only.
			if (IsStampId(id))
				unlink(StampPath(id).c_str());
			stampIds.erase(entry);
			return;
		}
	updateStamps();
}

void Client::MoveStampToFront(std::string id)
{
	if (!IsStampId(id))
		return;
	for (auto entry = stampIds.begin(); entry != stampIds.end(); ++entry)
		if (*entry == id)
		{
			stampIds.erase(entry);
			break;
		}
	stampIds.push_front(id);
	updateStamps();
}

void Client::RescanStamps()
{
	std::string folder = StampFolder();
	if (folder.empty())
		return;
	DIR* directory = opendir(folder.c_str());
	if (!directory)
		return;
	stampIds.clear();
	while (dirent* entry = readdir(directory))
	{
		RemoveIfStaleTemporary(directory, entry->d_name);
		std::string name = entry->d_name;
		if (name.size() == StampIdLength + 4 && name.compare(StampIdLength, 4, ".stm") == 0 &&
		    IsStampId(name.substr(0, StampIdLength)))
			stampIds.push_front(name.substr(0, StampIdLength));
	}
	closedir(directory);
	updateStamps();
}

int Client::GetStampsCount()
{
	return int(stampIds.size());
}

std::vector<std::string> Client::GetStamps(int start, int count)
{
	std::vector<std::string> page;
	int size = int(stampIds.size());
	if (start < 0 || count <= 0 || start >= size)
		return page;
	if (size < start + count)
		count = size - start;
	int position = 0;
	for (auto& id : stampIds)
	{
		if (position >= start && position < start + count)
			page.push_back(id);
		position++;
	}
	return page;
}
