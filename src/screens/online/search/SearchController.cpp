// The online save browser's controller: query timing, paging, sort, filters, selection,
// opening saves through the preview and closing with the chosen save.
#include "screens/online/search/SearchController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/Platform.h"
#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "ui/ControllerCallback.h"
#include "ui/Engine.h"
#include "ui/TaskWindow.h"

namespace
{
// How long typing must pause before the typed query is searched.
const uint32_t QueryDelay = 600;
}

// Told by the preview when it closes: the browser keeps a copy of the save when the user chose
// to open it, and closes itself on its next tick.
class SearchController::OpenCallback : public ControllerCallback
{
	SearchController *c;

public:
	explicit OpenCallback(SearchController *c) : c(c) {}
	void ControllerExit() override
	{
		PreviewController *preview = c->activePreview;
		if (preview && preview->GetDoOpen() && preview->GetSaveInfo())
			c->searchModel->SetLoadedSave(preview->GetSaveInfo());
		else
			c->searchModel->SetLoadedSave(nullptr);
	}
};

SearchController::SearchController(ControllerCallback *callback) :
	searchModel(new SearchModel()), searchView(new SearchView()), activePreview(nullptr), callback(callback),
	nextQueryTime(0), nextQueryDone(true), instantOpen(false), doRefresh(false), clock(&Platform::GetTime),
	HasExited(false)
{
	searchModel->AddObserver(searchView);
	searchView->AttachController(this);
	searchModel->UpdateSaveList(1, "");
}

SearchController::~SearchController()
{
	// The bulk tasks report to this controller from their threads: their windows go first,
	// and deleting a window waits for its task.
	while (!taskWindows.empty())
	{
		TaskWindow *window = taskWindows.back();
		window->CloseActiveWindow();
		delete window;
	}
	delete activePreview;
	searchView->CloseActiveWindow();
	delete searchModel;
	delete searchView;
	delete callback;
}

void SearchController::Update()
{
	if (doRefresh)
	{
		if (searchModel->UpdateSaveList(searchModel->GetPageNum(), searchModel->GetLastQuery()))
		{
			// The reload stands for whatever was typed meanwhile.
			nextQueryDone = true;
			doRefresh = false;
		}
	}
	else if (!nextQueryDone && int32_t(clock() - nextQueryTime) > 0)
	{
		if (searchModel->UpdateSaveList(1, nextQuery))
			nextQueryDone = true;
	}
	searchModel->Update();
	if (activePreview && activePreview->HasExited)
	{
		delete activePreview;
		activePreview = nullptr;
		if (searchModel->GetLoadedSave())
			Exit();
	}
}

void SearchController::DoSearch(std::string query, bool now)
{
	nextQuery = query;
	if (!now)
	{
		nextQueryTime = clock() + QueryDelay;
		nextQueryDone = false;
		return;
	}
	// A refused start stays pending, already due: Update starts it once the running search is
	// over.
	nextQueryTime = clock() - 1;
	nextQueryDone = searchModel->UpdateSaveList(1, query);
}

void SearchController::DoSearch2(std::string query)
{
	searchView->Search(query);
}

void SearchController::Refresh()
{
	doRefresh = true;
}

void SearchController::PrevPage()
{
	if (searchModel->GetPageNum() > 1)
		searchModel->UpdateSaveList(searchModel->GetPageNum() - 1, searchModel->GetLastQuery());
}

void SearchController::NextPage()
{
	if (searchModel->GetPageNum() < searchModel->GetPageCount())
		searchModel->UpdateSaveList(searchModel->GetPageNum() + 1, searchModel->GetLastQuery());
}

void SearchController::SetPage(int page)
{
	if (page >= 1 && page != searchModel->GetPageNum() && page <= searchModel->GetPageCount())
		searchModel->UpdateSaveList(page, searchModel->GetLastQuery());
}

void SearchController::ChangeSort()
{
	searchModel->SetSort(searchModel->GetSort() == "new" ? "best" : "new");
	searchModel->UpdateSaveList(1, searchModel->GetLastQuery());
}

void SearchController::ShowOwn(bool show)
{
	if (Singleton<Client>::Ref().GetAuthUser().UserID)
	{
		searchModel->SetShowFavourite(false);
		searchModel->SetShowOwn(show);
	}
	else
		searchModel->SetShowOwn(false);
	searchModel->UpdateSaveList(1, searchModel->GetLastQuery());
}

void SearchController::ShowFavourite(bool show)
{
	if (Singleton<Client>::Ref().GetAuthUser().UserID)
	{
		searchModel->SetShowOwn(false);
		searchModel->SetShowFavourite(show);
	}
	else
		searchModel->SetShowFavourite(false);
	searchModel->UpdateSaveList(1, searchModel->GetLastQuery());
}

void SearchController::Selected(int saveId, bool isSelected)
{
	if (!Singleton<Client>::Ref().GetAuthUser().UserID)
		return;
	if (isSelected)
		searchModel->SelectSave(saveId);
	else
		searchModel->DeselectSave(saveId);
}

void SearchController::ClearSelection()
{
	searchModel->ClearSelected();
}

void SearchController::OpenSave(int saveId, int saveDate)
{
	delete activePreview;
	activePreview = nullptr;
	// Darkens the page bar in the copy of the browser that stays behind the preview.
	if (Graphics *g = Singleton<ui::Engine>::Ref().g)
		g->fillrect(204, 404, 204, 20, 0, 0, 0, 150);
	activePreview = new PreviewController(saveId, saveDate, instantOpen, new OpenCallback(this));
	activePreview->GetView()->MakeActiveWindow();
}

void SearchController::InstantOpen(bool instant)
{
	instantOpen = instant;
}

SaveInfo *SearchController::GetLoadedSave()
{
	return searchModel->GetLoadedSave();
}

void SearchController::ReleaseLoadedSave()
{
	searchModel->SetLoadedSave(nullptr);
}

void SearchController::Exit()
{
	instantOpen = false;
	searchView->CloseActiveWindow();
	if (callback)
		callback->ControllerExit();
}
