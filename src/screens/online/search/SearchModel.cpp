// The online save browser's model: starting a search, its two workers and taking over their
// answers, paging, sorting, filters, the selection and the save chosen for opening.
#include "screens/online/search/SearchModel.h"

#include <algorithm>
#include <cmath>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/Singleton.h"
#include "screens/online/search/SearchView.h"

namespace
{
const int PageSize = 20;
const int PopularTagCount = 24;
}

SearchModel::SearchModel() :
	loadedSave(nullptr), currentSort("best"), currentPage(1), resultCount(0), workerResultCount(0), showOwn(false),
	showFavourite(false), showTags(true), saveListLoaded(false), updateSaveListWorking(false),
	updateSaveListFinished(false), saveListResult(nullptr), updateTagListWorking(false), updateTagListFinished(false),
	tagListResult(nullptr)
{
}

SearchModel::~SearchModel()
{
	// A worker still running writes into this model: wait for it, then free what it found.
	if (updateSaveListWorking)
	{
		joinSaveListWorker();
		if (saveListResult)
			for (SaveInfo *save : *saveListResult)
				delete save;
		delete saveListResult;
	}
	if (updateTagListWorking)
	{
		joinTagListWorker();
		delete tagListResult;
	}
	delete loadedSave;
}

// ---- Searching

bool SearchModel::UpdateSaveList(int page, std::string query)
{
	if (updateSaveListWorking)
		return false;
	lastQuery = query;
	lastError = "";
	saveListLoaded = false;
	saveList.clear();
	currentPage = page;
	// Only the front page shows the popular tags.
	showTags = page == 1 && !showOwn && !showFavourite && currentSort == "best" && query.empty();

	notifySaveListChanged();
	notifyTagListChanged();
	notifyPageChanged();
	selected.clear();
	notifySelectedChanged();

	// The popular tags are fetched once and kept for the model's life.
	if (showTags && tagList.empty() && !updateTagListWorking)
	{
		updateTagListFinished = false;
		updateTagListWorking = true;
		tagListThread = std::thread(&SearchModel::updateTagListTHelper, this);
	}

	updateSaveListFinished = false;
	updateSaveListWorking = true;
	saveListThread = std::thread(&SearchModel::updateSaveListTHelper, this);
	return true;
}

namespace
{
// A worker's body, kept from ending the process: whatever it throws makes the search fail
// through its normal path, a null result with the reason as the client's last error.
template<typename Result, typename Work>
Result *RunWorker(std::atomic<bool> &finished, Work work)
{
	Result *result = nullptr;
	try
	{
		result = work();
	}
	catch (const std::exception &error)
	{
		Singleton<Client>::Ref().SetLastError(error.what());
	}
	catch (...)
	{
		Singleton<Client>::Ref().SetLastError("Unknown error");
	}
	finished.store(true, std::memory_order_release);
	return result;
}
}

void SearchModel::updateSaveListTHelper(void *model)
{
	SearchModel *self = static_cast<SearchModel *>(model);
	self->saveListResult =
		RunWorker<std::vector<SaveInfo *>>(self->updateSaveListFinished, [self] { return self->updateSaveListT(); });
}

void SearchModel::updateTagListTHelper(void *model)
{
	SearchModel *self = static_cast<SearchModel *>(model);
	self->tagListResult = RunWorker<TagList>(self->updateTagListFinished, [self] { return self->updateTagListT(); });
}

std::vector<SaveInfo *> *SearchModel::updateSaveListT()
{
	Client &client = Singleton<Client>::Ref();
	std::string category;
	if (showFavourite)
		category = "Favourites";
	if (showOwn)
	{
		User user = client.GetAuthUser();
		if (user.UserID)
			category = "by:" + user.Username;
	}
	std::string sort = currentSort == "new" ? "date" : "votes";
	std::vector<SaveInfo *> *found =
		client.SearchSaves((currentPage - 1) * PageSize, PageSize, lastQuery, sort, category, workerResultCount);
	return found;
}

SearchModel::TagList *SearchModel::updateTagListT()
{
	int total = 0;
	TagList *found = Singleton<Client>::Ref().GetTags(0, PopularTagCount, "", total);
	return found;
}

void SearchModel::joinSaveListWorker()
{
	if (saveListThread.joinable())
		saveListThread.join();
	updateSaveListWorking = false;
}

void SearchModel::joinTagListWorker()
{
	if (tagListThread.joinable())
		tagListThread.join();
	updateTagListWorking = false;
}

void SearchModel::Update()
{
	if (updateSaveListWorking && updateSaveListFinished.load(std::memory_order_acquire))
	{
		lastError = "";
		saveListLoaded = true;
		joinSaveListWorker();
		if (saveListResult)
		{
			saveList = *saveListResult;
			delete saveListResult;
			saveListResult = nullptr;
		}
		if (saveList.empty())
		{
			// The client's catch-all text says nothing: the view then reports that no saves
			// were found.
			lastError = Singleton<Client>::Ref().GetLastError();
			if (lastError == "Unspecified Error")
				lastError = "";
		}
		resultCount = workerResultCount;
		notifyPageChanged();
		notifySaveListChanged();
	}
	if (updateTagListWorking && updateTagListFinished.load(std::memory_order_acquire))
	{
		joinTagListWorker();
		if (tagListResult)
		{
			tagList = *tagListResult;
			delete tagListResult;
			tagListResult = nullptr;
		}
		notifyTagListChanged();
	}
}

int SearchModel::GetPageCount()
{
	float pages = std::ceil(resultCount / float(PageSize));
	int count = int(pages);
	// The front page always offers one page more than the count gives.
	if (!showOwn && !showFavourite && currentSort == "best" && lastQuery.empty())
		count++;
	return std::max(count, 1);
}

// ---- Sort and filters: none changes while a search runs, but each notifies, so the view
// shows the unchanged state again.

void SearchModel::SetSort(std::string sort)
{
	if (!updateSaveListWorking)
		currentSort = sort;
	notifySortChanged();
}

void SearchModel::SetShowOwn(bool show)
{
	if (!updateSaveListWorking)
		showOwn = show;
	notifyShowOwnChanged();
}

void SearchModel::SetShowFavourite(bool show)
{
	if (!updateSaveListWorking)
		showFavourite = show;
	notifyShowFavouriteChanged();
}

// ---- Selection and the chosen save

void SearchModel::SelectSave(int saveId)
{
	if (std::find(selected.begin(), selected.end(), saveId) != selected.end())
		return;
	selected.push_back(saveId);
	notifySelectedChanged();
}

void SearchModel::DeselectSave(int saveId)
{
	auto kept = std::remove(selected.begin(), selected.end(), saveId);
	if (kept == selected.end())
		return;
	selected.erase(kept, selected.end());
	notifySelectedChanged();
}

void SearchModel::ClearSelected()
{
	selected.clear();
	notifySelectedChanged();
}

void SearchModel::SetLoadedSave(SaveInfo *save)
{
	if (save == loadedSave)
		return;
	delete loadedSave;
	loadedSave = save ? new SaveInfo(*save) : nullptr;
}

// ---- Views

void SearchModel::AddObserver(SearchView *view)
{
	observers.push_back(view);
	view->NotifySaveListChanged(this);
	view->NotifyPageChanged(this);
	view->NotifySortChanged(this);
	view->NotifyShowOwnChanged(this);
	view->NotifyTagListChanged(this);
}

void SearchModel::notifyAll(void (SearchView::*notification)(SearchModel *))
{
	for (SearchView *view : observers)
		(view->*notification)(this);
}

void SearchModel::notifySaveListChanged() { notifyAll(&SearchView::NotifySaveListChanged); }
void SearchModel::notifyTagListChanged() { notifyAll(&SearchView::NotifyTagListChanged); }
void SearchModel::notifyPageChanged() { notifyAll(&SearchView::NotifyPageChanged); }
void SearchModel::notifySelectedChanged() { notifyAll(&SearchView::NotifySelectedChanged); }
void SearchModel::notifySortChanged() { notifyAll(&SearchView::NotifySortChanged); }
void SearchModel::notifyShowOwnChanged() { notifyAll(&SearchView::NotifyShowOwnChanged); }
void SearchModel::notifyShowFavouriteChanged() { notifyAll(&SearchView::NotifyShowFavouriteChanged); }
