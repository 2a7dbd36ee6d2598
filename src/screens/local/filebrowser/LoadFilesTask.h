// LoadFilesTask: the local save browser's folder scan. On its own thread it lists the ".vsc"
// files of a folder that match a search text, sorts them by name without regard to case, and
// reads and parses each into a SaveFile; files that cannot be read or parsed are left out.
// The browser takes the results once the task is done; results it never took are freed with
// the task.
#pragma once

#include <string>
#include <vector>

#include "ui/Task.h"

class SaveFile;

class LoadFilesTask : public Task
{
	std::string directory;
	std::string searchText;
	// Filled by the worker; read only after the task is done. The last one is the first by name.
	std::vector<SaveFile *> results;

public:
	LoadFilesTask(std::string directory, std::string searchText);
	~LoadFilesTask() override;

	// Hands the results over; the caller owns them and the task keeps none.
	std::vector<SaveFile *> TakeResults();

	// The name shown for a save file: its path without the folders and without the part from
	// the last "." on ("saves/My.Save.vsc" gives "My.Save").
	static std::string DisplayName(const std::string &path);

protected:
	bool doWork() override;
};
