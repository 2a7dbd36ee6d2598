// The installed save-directory query and the paths formed from it (see SaveDirectory.h).
#include "client/SaveDirectory.h"

#include "common/Log.h"

#include <cstdio>
#include <mutex>

namespace
{
// Guards both variables below.
std::mutex sourceMutex;
std::function<std::string()> source;
bool announcedMissing = false;
}

void SetSaveDirSource(std::function<std::string()> newSource)
{
	std::lock_guard<std::mutex> lock(sourceMutex);
	source = std::move(newSource);
	// A new source gets its own announcement if it too answers with nothing.
	announcedMissing = false;
}

std::string SaveDir()
{
	std::function<std::string()> query;
	{
		// Only the copy is made under the lock. The query runs without it, so it may take long or
		// call SetSaveDirSource itself without a deadlock.
		std::lock_guard<std::mutex> lock(sourceMutex);
		query = source;
	}
	std::string dir = query ? query() : std::string();
	if (dir.empty())
	{
		std::lock_guard<std::mutex> lock(sourceMutex);
		if (!announcedMissing)
		{
			announcedMissing = true;
			Log("No save directory: preferences, stamps and local saves are not read or written.");
			std::fflush(stdout);
		}
	}
	return dir;
}

std::string SaveDirPath(const std::string& name)
{
	std::string dir = SaveDir();
	if (dir.empty())
		return std::string();
	return dir + "/" + name;
}

std::string LocalSavesDir()
{
	return SaveDirPath("Vellisand/Saves");
}
