// LocalBrowserModel: the stamps browser's state: the page of stamps loaded from the client's
// stamp store, the stamps the user selected, the stamp the user opened and whether opening it
// moves it to the front of the store. LocalBrowserController owns it; its one view hears of
// each change through a Notify operation.
#pragma once

#include <string>
#include <vector>

class LocalBrowserView;
class SaveFile;

class LocalBrowserModel
{
	std::vector<std::string> selectedIDs; // in order of selection, never twice
	SaveFile *openedStamp;                // owned copy; null until a stamp is opened
	std::vector<std::string> stampIDs;    // the current page's ids as the store listed them
	// The current page's stamps; the view's tiles own them, the model never deletes them.
	std::vector<SaveFile *> savesList;
	std::vector<LocalBrowserView *> observers; // not owned
	int currentPage;                           // from 1
	bool moveToFront;

	void notifySavesListChanged();
	void notifyPageChanged();
	void notifySelectedChanged();

public:
	static constexpr int StampsPerPage = 20;

	LocalBrowserModel();
	virtual ~LocalBrowserModel();
	LocalBrowserModel(const LocalBrowserModel &) = delete;
	LocalBrowserModel &operator=(const LocalBrowserModel &) = delete;

	std::vector<SaveFile *> GetSavesList() { return savesList; }
	// Registers the view and brings it up to date at once.
	void AddObserver(LocalBrowserView *observer);
	SaveFile *GetSave() { return openedStamp; }
	// Keeps a copy of the stamp.
	void SetSave(SaveFile *stamp);
	bool GetMoveToFront() { return moveToFront; }
	void SetMoveToFront(bool move) { moveToFront = move; }
	// Loads the stamps of a page (from 1) from the store.
	void UpdateSavesList(int page);
	void RescanStamps();
	// At least 1, however few stamps there are.
	int GetPageCount();
	int GetPageNum() { return currentPage; }
	std::vector<std::string> GetSelected() { return selectedIDs; }
	void ClearSelected();
	void SelectSave(std::string id);
	void DeselectSave(std::string id);
};
