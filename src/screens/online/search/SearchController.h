// SearchController: the online save browser. The game screen makes it the first time the
// browser is opened and keeps it for its own life, showing the same window (with its query,
// page, filters and lists) on every later opening; the browser therefore never reports that it
// has exited. It times typed queries, starts searches, opens saves through the preview and,
// when the preview chose to open one, closes and lets the callback take a copy of that save.
// The bulk actions on selected saves (SearchTasks.cpp) run as tasks in progress windows.
//
// Where each group of methods lives: SearchController.cpp (everything but the bulk actions),
// SearchTasks.cpp (the bulk actions and their tasks).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class ControllerCallback;
class PreviewController;
class SaveInfo;
class SearchModel;
class SearchView;
class Task;
class TaskWindow;

class SearchController
{
	SearchModel *searchModel;        // owned
	SearchView *searchView;          // owned
	PreviewController *activePreview; // owned; the preview opened from the browser, or null
	ControllerCallback *callback;    // owned; may be null
	// When the typed query is due, in Platform::GetTime milliseconds. That clock wraps every
	// 2^32 ms, so it is only ever compared through the signed difference of two readings.
	uint32_t nextQueryTime;
	std::string nextQuery;
	bool nextQueryDone; // no typed or refused query is waiting
	bool instantOpen;   // a control key is held: the preview opens its save at once
	std::atomic<bool> doRefresh; // set by the bulk tasks from their threads
	uint32_t (*clock)();
	std::vector<TaskWindow *> taskWindows; // the bulk tasks' windows still open; not owned

	class OpenCallback;
	class BulkTaskWindow;
	class RemoveSelectedConfirmation;
	class UnpublishSelectedConfirmation;

	void removeSelectedC();
	void unpublishSelectedC(bool publish);
	void openTaskWindow(const std::string &title, Task *task);

public:
	bool HasExited; // never set: the game screen reuses the browser

	explicit SearchController(ControllerCallback *callback);
	~SearchController();
	SearchController(const SearchController &) = delete;
	SearchController &operator=(const SearchController &) = delete;

	SearchView *GetView() { return searchView; }
	SearchModel *GetModel() { return searchModel; }
	PreviewController *GetPreview() { return activePreview; }

	// Once per tick of the browser window.
	void Update();
	// A typed query (now false) waits 600 ms for further typing; now searches at once, or as
	// soon as the running search is over.
	void DoSearch(std::string query, bool now = false);
	// Writes the query into the search box and searches at once.
	void DoSearch2(std::string query);
	// Asks for the current page to be loaded again; safe on any thread.
	void Refresh();
	void PrevPage();
	void NextPage();
	void SetPage(int page);
	void ChangeSort();
	void ShowOwn(bool show);
	void ShowFavourite(bool show);
	void Selected(int saveId, bool isSelected);
	void ClearSelection();
	void OpenSave(int saveId, int saveDate);
	void InstantOpen(bool instant);
	bool GetInstantOpen() const { return instantOpen; }

	// The bulk actions on the selected saves (SearchTasks.cpp).
	void RemoveSelected();
	void UnpublishSelected(bool publish);
	void FavouriteSelected();

	// The copy of the save the preview chose to open, or null; valid until ReleaseLoadedSave.
	SaveInfo *GetLoadedSave();
	void ReleaseLoadedSave();
	void Exit();

	// Replaces the millisecond clock that times typed queries (for tests).
	void SetClock(uint32_t (*now)()) { clock = now; }
};
