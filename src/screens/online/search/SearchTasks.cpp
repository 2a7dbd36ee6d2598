// The save browser's bulk actions: their confirmations, the progress windows they open, and the
// tasks that call the save server one save at a time.
#include "screens/online/search/SearchTasks.h"

#include <algorithm>

#include "client/Client.h"
#include "common/Singleton.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "ui/ConfirmPrompt.h"
#include "ui/TaskWindow.h"

namespace
{
// Runs the bulk actions on the selected saves. Deleting and publishing first ask for confirmation,
// favouring starts at once; either way the selected ids are copied into a task, whose window
// openTaskWindow creates and records. The task's doWork hands its texts and its client call to
// processEach, which goes through the ids in order. The delete and publish tasks then call Refresh
// on the controller, so that pointer has to stay valid until the task's destructor has waited for
// the worker.
std::string Bracketed(int id)
{
	return "[" + std::to_string(id) + "]";
}

// Reads the client's shared error text, so it has to be called before another request can replace
// it; processEach builds the failure text straight after the failed call.
std::string LastError()
{
	return Singleton<Client>::Ref().GetLastError();
}

// "1 save" or "n saves".
std::string SaveCount(size_t n)
{
	return std::to_string(n) + " save" + (n >= 2 ? "s" : "");
}
}

// ---- The tasks. A task's destructor waits for its worker, which reads the task's members.

RemoveSavesTask::RemoveSavesTask(SearchController *controller, std::vector<int> saves) :
	controller(controller), saves(std::move(saves))
{
}

// The wait sits in the most derived destructor because saves is destroyed, and the doWork override
// is gone, by the time a base destructor runs.
RemoveSavesTask::~RemoveSavesTask() { Wait(); }

bool RemoveSavesTask::doWork()
{
	Client &client = Singleton<Client>::Ref();
	// The result is kept until after Refresh, so the page reloads on failure too: if the third of
	// five deletions fails, the first two have already happened.
	bool done = processEach(
		saves, [](int id) { return "Deleting save " + Bracketed(id) + " ..."; },
		[&](int id) { return client.DeleteSave(id) == 0; },
		[](int id) { return "Failed to delete " + Bracketed(id) + ": " + LastError(); });
	controller->Refresh();
	return done;
}

UnpublishSavesTask::UnpublishSavesTask(std::vector<int> saves, SearchController *controller, bool publish) :
	saves(std::move(saves)), controller(controller), publish(publish)
{
}

UnpublishSavesTask::~UnpublishSavesTask() { Wait(); }

bool UnpublishSavesTask::doWork()
{
	Client &client = Singleton<Client>::Ref();
	bool done;
	if (publish)
		// The server gives no reason for a refused publish.
		done = processEach(
			saves, [](int id) { return "Publishing save " + Bracketed(id); },
			[&](int id) { return client.PublishSave(id) == 0; },
			[](int id) { return "Failed to publish " + Bracketed(id) + ", is this save yours?"; });
	else
		done = processEach(
			saves, [](int id) { return "Unpublishing save " + Bracketed(id); },
			[&](int id) { return client.UnpublishSave(id) == 0; },
			[](int id) { return "Failed to unpublish " + Bracketed(id) + ": " + LastError(); });
	controller->Refresh();
	return done;
}

FavouriteSavesTask::FavouriteSavesTask(std::vector<int> saves) : saves(std::move(saves)) {}

FavouriteSavesTask::~FavouriteSavesTask() { Wait(); }

// Shares the client call with UnfavouriteSavesTask; only the last argument, true here and false
// there, sets the direction. No controller is held, so nothing reloads the page at the end.
bool FavouriteSavesTask::doWork()
{
	Client &client = Singleton<Client>::Ref();
	return processEach(
		saves, [](int id) { return "Favouring save " + Bracketed(id); },
		[&](int id) { return client.FavouriteSave(id, true) == 0; },
		[](int id) { return "Failed to favourite " + Bracketed(id) + ": " + LastError(); });
}

UnfavouriteSavesTask::UnfavouriteSavesTask(std::vector<int> saves) : saves(std::move(saves)) {}

UnfavouriteSavesTask::~UnfavouriteSavesTask() { Wait(); }

bool UnfavouriteSavesTask::doWork()
{
	Client &client = Singleton<Client>::Ref();
	return processEach(
		saves, [](int id) { return "Unfavouring save " + Bracketed(id); },
		[&](int id) { return client.FavouriteSave(id, false) == 0; },
		[](int id) { return "Failed to unfavourite " + Bracketed(id) + ": " + LastError(); });
}

// ---- The controller's bulk actions

// A task's progress window that the controller keeps track of: the tasks hold the controller by
// plain pointer, so the controller deletes the windows still open, and with them their tasks,
// before it goes.
class SearchController::BulkTaskWindow : public TaskWindow
{
	SearchController *c;

public:
	BulkTaskWindow(SearchController *c, std::string title, Task *task) :
		TaskWindow(title, task, true), c(c)
	{
	}
	// Removes this window's entry from the controller's list, however the window comes to be
	// deleted. Since that changes taskWindows, code that deletes the windows in a loop must not
	// iterate over the vector itself while doing so.
	~BulkTaskWindow() override
	{
		auto &windows = c->taskWindows;
		windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
	}
};

void SearchController::openTaskWindow(const std::string &title, Task *task)
{
	// The list holds a plain pointer; the entry stays until the window's own destructor takes it
	// out.
	taskWindows.push_back(new BulkTaskWindow(this, title, task));
}

class SearchController::RemoveSelectedConfirmation : public ConfirmDialogueCallback
{
	SearchController *c;

public:
	explicit RemoveSelectedConfirmation(SearchController *c) : c(c) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result == ConfirmPrompt::Accepted)
			c->removeSelectedC();
	}
};

class SearchController::UnpublishSelectedConfirmation : public ConfirmDialogueCallback
{
	SearchController *c;
	// Fixed when the prompt opens, so accepting does what the question said even if the view's
	// publish mode has changed since.
	bool publish;

public:
	UnpublishSelectedConfirmation(SearchController *c, bool publish) : c(c), publish(publish) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result == ConfirmPrompt::Accepted)
			c->unpublishSelectedC(publish);
	}
};

void SearchController::RemoveSelected()
{
	// The count is only for the question; removeSelectedC reads the selection again once the user
	// accepts.
	std::string message = "Are you sure you want to delete " + SaveCount(searchModel->GetSelected().size()) + "?";
	new ConfirmPrompt("Delete saves", message, new RemoveSelectedConfirmation(this));
}

void SearchController::removeSelectedC()
{
	// The ids must be copied before ClearSelection below empties the selection; the task then
	// works from its own copy.
	std::vector<int> saves = searchModel->GetSelected();
	openTaskWindow("Removing saves", new RemoveSavesTask(this, saves));
	ClearSelection();
	searchModel->UpdateSaveList(searchModel->GetPageNum(), searchModel->GetLastQuery());
}

void SearchController::UnpublishSelected(bool publish)
{
	std::string message = std::string("Are you sure you want to ") + (publish ? "publish " : "unpublish ") +
		SaveCount(searchModel->GetSelected().size()) + "?";
	new ConfirmPrompt(publish ? "Publish Saves" : "Unpublish Saves", message,
		new UnpublishSelectedConfirmation(this, publish));
}

void SearchController::unpublishSelectedC(bool publish)
{
	// The reload at the end of the task empties the selection.
	std::vector<int> saves = searchModel->GetSelected();
	openTaskWindow(publish ? "Publishing Saves" : "Unpublishing Saves", new UnpublishSavesTask(saves, this, publish));
}

void SearchController::FavouriteSelected()
{
	std::vector<int> saves = searchModel->GetSelected();
	// The direction follows the list being shown, not each save's own state: with the favourites
	// filter on, the whole selection is unfavoured, otherwise all of it is favoured.
	if (searchModel->GetShowFavourite())
		openTaskWindow("Unfavouring saves", new UnfavouriteSavesTask(saves));
	else
		openTaskWindow("Favouring saves", new FavouriteSavesTask(saves));
	ClearSelection();
}
