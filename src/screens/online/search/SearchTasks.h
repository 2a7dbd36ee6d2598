// The save browser's bulk tasks: deleting, publishing or unpublishing, favouring and unfavouring
// the selected saves, one server call per save on the task's thread, stopping at the first
// failure. Deleting and (un)publishing ask the browser to reload its page when they end, through
// SearchController::Refresh. Made by SearchController's bulk actions and run in a TaskWindow.
#pragma once

#include <string>
#include <vector>

#include "ui/Task.h"

class SearchController;

// The common run of every bulk task: for each id, in order, a status line, the call, and the
// progress, or the failure text and the end at the first call that fails.
class BulkSaveTask : public Task
{
protected:
	// call(id) makes the server call and returns true on success; status(id) and failure(id)
	// give the texts shown before the call and when it failed.
	template<class Status, class Call, class Failure>
	bool processEach(const std::vector<int> &saves, Status status, Call call, Failure failure)
	{
		for (size_t i = 0; i < saves.size(); i++)
		{
			notifyStatus(status(saves[i]));
			if (!call(saves[i]))
			{
				notifyError(failure(saves[i]));
				return false;
			}
			notifyProgress(int(float(i + 1) / float(saves.size()) * 100.0f));
		}
		return true;
	}
};

class RemoveSavesTask : public BulkSaveTask
{
	SearchController *controller; // not owned; outlives the task
	std::vector<int> saves;

public:
	RemoveSavesTask(SearchController *controller, std::vector<int> saves);
	~RemoveSavesTask() override;

protected:
	bool doWork() override;
};

class UnpublishSavesTask : public BulkSaveTask
{
	std::vector<int> saves;
	SearchController *controller; // not owned; outlives the task
	bool publish; // true publishes, false unpublishes

public:
	UnpublishSavesTask(std::vector<int> saves, SearchController *controller, bool publish);
	~UnpublishSavesTask() override;

protected:
	bool doWork() override;
};

class FavouriteSavesTask : public BulkSaveTask
{
	std::vector<int> saves;

public:
	explicit FavouriteSavesTask(std::vector<int> saves);
	~FavouriteSavesTask() override;

protected:
	bool doWork() override;
};

class UnfavouriteSavesTask : public BulkSaveTask
{
	std::vector<int> saves;

public:
	explicit UnfavouriteSavesTask(std::vector<int> saves);
	~UnfavouriteSavesTask() override;

protected:
	bool doWork() override;
};
