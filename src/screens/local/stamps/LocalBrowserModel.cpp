// The stamps browser's model: paging through the stamp store, selection and the opened stamp.
#include "screens/local/stamps/LocalBrowserModel.h"

#include <algorithm>
#include <cmath>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "screens/local/stamps/LocalBrowserView.h"

// Holds one page of stamps and tells the view of each change. A page is loaded in two rounds: the
// emptied list is announced first, so the tiles delete the old stamps, and the filled list
// afterwards, so new tiles take over the new ones. Since tiles own their stamps, a second view
// would delete the same objects again.
LocalBrowserModel::LocalBrowserModel() : openedStamp(nullptr), currentPage(1), moveToFront(true)
{
}

LocalBrowserModel::~LocalBrowserModel()
{
	delete openedStamp;
}

void LocalBrowserModel::AddObserver(LocalBrowserView *observer)
{
	observers.push_back(observer);
	observer->NotifySavesListChanged(this);
	observer->NotifyPageChanged(this);
}

void LocalBrowserModel::SetSave(SaveFile *stamp)
{
	// The old copy goes before the new one is made, so the argument must not be the pointer that
	// GetSave returned.
	delete openedStamp;
	openedStamp = stamp ? new SaveFile(*stamp) : nullptr;
}

void LocalBrowserModel::UpdateSavesList(int page)
{
	// The tiles own the stamps of the old page and go with the first notification.
	savesList.clear();
	currentPage = page;
	notifyPageChanged();
	notifySavesListChanged();

	Client &client = Client::Ref();
	// Page 3 asks for 20 stamps from index 40.
	stampIDs = client.GetStamps((page - 1) * StampsPerPage, StampsPerPage);
	// An id for which the client gives no stamp is skipped, so savesList may be shorter than
	// stampIDs.
	for (const std::string &id : stampIDs)
		if (SaveFile *stamp = client.GetStamp(id))
			savesList.push_back(stamp);
	notifySavesListChanged();
}

void LocalBrowserModel::RescanStamps()
{
	Client::Ref().RescanStamps();
}

int LocalBrowserModel::GetPageCount()
{
	// The float division keeps the fraction: 41 stamps give 2.05 and so 3 pages, where integer
	// division would give 2.
	int pages = (int)std::ceil(Client::Ref().GetStampsCount() / (float)StampsPerPage);
	return std::max(pages, 1);
}

void LocalBrowserModel::ClearSelected()
{
	selectedIDs.clear();
	notifySelectedChanged();
}

void LocalBrowserModel::SelectSave(std::string id)
{
	// A repeated id changes nothing and sends no notification.
	if (std::find(selectedIDs.begin(), selectedIDs.end(), id) != selectedIDs.end())
		return;
	selectedIDs.push_back(id);
	notifySelectedChanged();
}

void LocalBrowserModel::DeselectSave(std::string id)
{
	auto kept = std::remove(selectedIDs.begin(), selectedIDs.end(), id);
	if (kept == selectedIDs.end())
		return;
	selectedIDs.erase(kept, selectedIDs.end());
	notifySelectedChanged();
}

void LocalBrowserModel::notifySavesListChanged()
{
	for (LocalBrowserView *observer : observers)
	{
		observer->NotifySavesListChanged(this);
		observer->NotifyPageChanged(this);
	}
}

void LocalBrowserModel::notifyPageChanged()
{
	for (LocalBrowserView *observer : observers)
		observer->NotifyPageChanged(this);
}

void LocalBrowserModel::notifySelectedChanged()
{
	for (LocalBrowserView *observer : observers)
		observer->NotifySelectedChanged(this);
}
