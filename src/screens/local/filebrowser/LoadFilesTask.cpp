// The local save browser's folder scan.
#include "screens/local/filebrowser/LoadFilesTask.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"

namespace
{
// Byte order of the lower-cased texts, a shorter text first when it is the other's start.
bool LessIgnoringCase(const std::string &a, const std::string &b)
{
	size_t common = std::min(a.size(), b.size());
	for (size_t i = 0; i < common; i++)
	{
		unsigned char ca = (unsigned char)std::tolower((unsigned char)a[i]);
		unsigned char cb = (unsigned char)std::tolower((unsigned char)b[i]);
		if (ca != cb)
			return ca < cb;
	}
	return a.size() < b.size();
}
} // namespace

LoadFilesTask::LoadFilesTask(std::string directory, std::string searchText) :
	directory(std::move(directory)), searchText(std::move(searchText))
{
}

LoadFilesTask::~LoadFilesTask()
{
	// The worker fills our results; once it has ended, whatever nobody took is ours to free.
	Wait();
	for (SaveFile *file : results)
		delete file;
}

std::vector<SaveFile *> LoadFilesTask::TakeResults()
{
	std::vector<SaveFile *> taken;
	taken.swap(results);
	return taken;
}

std::string LoadFilesTask::DisplayName(const std::string &path)
{
	std::string name = path;
	std::string::size_type slash = name.find_last_of('/');
	if (slash != std::string::npos && slash + 1 < name.size())
		name = name.substr(slash + 1);
	std::string::size_type dot = name.find_last_of('.');
	if (dot != std::string::npos)
		name = name.substr(0, dot);
	return name;
}

bool LoadFilesTask::doWork()
{
	Client &client = Client::Ref();
	// No folder (there is no save directory) lists nothing, rather than the root folder.
	std::vector<std::string> paths;
	if (!directory.empty())
		paths = client.DirectorySearch(directory, searchText, ".vsc");
	// Descending, because the browser takes its files from the end: the tiles then come in
	// ascending order.
	std::reverse(paths.begin(), paths.end());
	std::stable_sort(paths.begin(), paths.end(),
		[](const std::string &a, const std::string &b) { return LessIgnoringCase(b, a); });
	notifyProgress(-1);

	for (const std::string &path : paths)
	{
		auto file = std::make_unique<SaveFile>(path);
		try
		{
			file->SetGameSave(new GameSave(client.ReadFile(path)));
		}
		catch (const std::exception &)
		{
			// An unreadable or damaged file is simply not listed.
			continue;
		}
		file->SetDisplayName(DisplayName(path));
		results.push_back(file.release());
	}
	return true;
}
