// SearchModel: the state of the online save browser: the current query, page, sort and filters,
// the records and popular tags of the latest search, the selection, and the copy of the save the
// preview chose to open. Each search runs on a worker thread (and, for the front page until the
// popular tags have arrived, a second one fetches them); the interface thread polls their atomic
// completion flags once per tick in Update and joins a finished worker there.
//
// While a search runs, every writer of the page, query, sort and filters refuses, so the worker
// reads them without a lock; it writes only workerResultCount and its result, both read after
// the join. Records handed to the view pass to its save tiles, which delete them: the model only
// forgets them when a new search starts. Used by SearchController; tells SearchView directly.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class SaveInfo;
class SearchView;

class SearchModel
{
	using TagList = std::vector<std::pair<std::string, int>>;

	SaveInfo *loadedSave; // owned copy; null when none
	std::string currentSort; // "best" (by votes) or "new" (by date)
	std::string lastQuery;
	std::string lastError;
	std::vector<int> selected; // save ids, no duplicates, in the order of selection
	std::vector<SearchView *> observers; // not owned
	std::vector<SaveInfo *> saveList; // see the ownership note above
	TagList tagList;
	int currentPage; // from 1
	int resultCount;
	int workerResultCount;
	bool showOwn;
	bool showFavourite;
	bool showTags;
	bool saveListLoaded;
	bool updateSaveListWorking;
	std::atomic<bool> updateSaveListFinished;
	std::thread saveListThread;
	std::vector<SaveInfo *> *saveListResult; // the worker's answer, read after the join
	bool updateTagListWorking;
	std::atomic<bool> updateTagListFinished;
	std::thread tagListThread;
	TagList *tagListResult; // the worker's answer, read after the join

	void notifyAll(void (SearchView::*notification)(SearchModel *));
	void notifySaveListChanged();
	void notifyTagListChanged();
	void notifyPageChanged();
	void notifySelectedChanged();
	void notifySortChanged();
	void notifyShowOwnChanged();
	void notifyShowFavouriteChanged();

	// The worker bodies; each leaves its answer in its result member.
	std::vector<SaveInfo *> *updateSaveListT();
	TagList *updateTagListT();
	static void updateSaveListTHelper(void *model);
	static void updateTagListTHelper(void *model);
	void joinSaveListWorker();
	void joinTagListWorker();

public:
	SearchModel();
	virtual ~SearchModel();
	SearchModel(const SearchModel &) = delete;
	SearchModel &operator=(const SearchModel &) = delete;

	// Starts a search of the page; false, with nothing changed, while one is running.
	bool UpdateSaveList(int page, std::string query);
	// Once per tick: takes over the results of finished workers.
	void Update();

	int GetPageCount();
	std::vector<SaveInfo *> GetSaveList() { return saveList; }
	TagList GetTagList() { return tagList; }
	std::vector<int> GetSelected() { return selected; }
	void ClearSelected();
	void SelectSave(int saveId);
	void DeselectSave(int saveId);

	// Keeps a copy of the save (or none for null), replacing the copy held so far.
	void SetLoadedSave(SaveInfo *save);
	SaveInfo *GetLoadedSave() { return loadedSave; }

	std::string GetSort() { return currentSort; }
	void SetSort(std::string sort);
	bool GetShowOwn() { return showOwn; }
	void SetShowOwn(bool show);
	bool GetShowFavourite() { return showFavourite; }
	void SetShowFavourite(bool show);
	bool GetShowTags() { return showTags; }
	void SetShowTags(bool show) { showTags = show; }
	std::string GetLastQuery() { return lastQuery; }
	std::string GetLastError() { return lastError; }
	int GetPageNum() { return currentPage; }
	int GetResultCount() { return resultCount; }
	bool GetSavesLoaded() { return saveListLoaded; }
	// A search was started and its worker not yet joined.
	bool GetUpdating() { return updateSaveListWorking; }
	bool GetTagsUpdating() { return updateTagListWorking; }

	// Appends the view and brings it up to date: save list, page, sort, own filter, tags.
	void AddObserver(SearchView *view);
};
