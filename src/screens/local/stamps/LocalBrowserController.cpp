// The stamps browser's controller: paging, selection, opening, the deletion and the rescan.
#include "screens/local/stamps/LocalBrowserController.h"

#include "screens/local/stamps/LocalBrowserModel.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "screens/local/stamps/RemoveSavesTask.h"
#include "ui/ConfirmPrompt.h"
#include "ui/ControllerCallback.h"
#include "ui/TaskWindow.h"

// Turns the view's input into model calls, and the model's notifications bring the result back to
// the view. Deleting and rescanning each pass through a prompt whose confirmation object calls the
// matching C method only when accepted. A deletion then runs in a task window, and DeletionEnded
// clears the selection and reloads the page. Opening a stamp only stores it in the model; the next
// Update sees it and calls Exit, which runs the callback.
class LocalBrowserController::RemoveSelectedConfirmation : public ConfirmDialogueCallback
{
	LocalBrowserController *c;

public:
	explicit RemoveSelectedConfirmation(LocalBrowserController *c) : c(c) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result == ConfirmPrompt::Accepted)
			c->removeSelectedC();
	}
};

class LocalBrowserController::RescanConfirmation : public ConfirmDialogueCallback
{
	LocalBrowserController *c;

public:
	explicit RescanConfirmation(LocalBrowserController *c) : c(c) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result == ConfirmPrompt::Accepted)
			c->rescanStampsC();
	}
};

// Registering the view first shows an empty page; loading page 1 afterwards fills it through the
// notifications.
LocalBrowserController::LocalBrowserController(ControllerCallback *callback) :
	callback(callback), browserView(new LocalBrowserView()), browserModel(new LocalBrowserModel()),
	deleteWindow(nullptr), HasExited(false)
{
	browserView->AttachController(this);
	browserModel->AddObserver(browserView);
	browserModel->UpdateSavesList(1);
}

LocalBrowserController::~LocalBrowserController()
{
	// A deletion still running goes with the browser: its window deletes (and so waits for)
	// the task, whose end would otherwise reach a browser that is gone.
	if (deleteWindow && ui::Window::IsAlive(deleteWindow))
	{
		deleteWindow->CloseActiveWindow();
		delete deleteWindow;
	}
	browserView->CloseActiveWindow();
	delete callback;
	delete browserModel;
	delete browserView;
}

void LocalBrowserController::OpenSave(SaveFile *stamp)
{
	// The model copies the stamp, so the result outlives the tile that owns the original.
	browserModel->SetSave(stamp);
}

SaveFile *LocalBrowserController::GetSave()
{
	return browserModel->GetSave();
}

void LocalBrowserController::Selected(std::string id, bool selected)
{
	if (selected)
		browserModel->SelectSave(id);
	else
		browserModel->DeselectSave(id);
}

void LocalBrowserController::NextPage()
{
	// The count is asked afresh on each call; with 45 stamps page 3 is the last, and this does
	// nothing there.
	if (browserModel->GetPageNum() < browserModel->GetPageCount())
		browserModel->UpdateSavesList(browserModel->GetPageNum() + 1);
}

void LocalBrowserController::PrevPage()
{
	if (browserModel->GetPageNum() > 1)
		browserModel->UpdateSavesList(browserModel->GetPageNum() - 1);
}

void LocalBrowserController::SetPage(int page)
{
	// An empty page box reads as 0 and is refused here.
	if (page >= 1 && page != browserModel->GetPageNum() && page <= browserModel->GetPageCount())
		browserModel->UpdateSavesList(page);
}

void LocalBrowserController::RemoveSelected()
{
	size_t count = browserModel->GetSelected().size();
	std::string message = "Are you sure you want to delete " + std::to_string(count) + " stamp";
	if (count > 1)
		message += "s";
	message += "?";
	new ConfirmPrompt("Delete stamps", message, new RemoveSelectedConfirmation(this));
}

void LocalBrowserController::removeSelectedC()
{
	// GetSelected returns a copy, so later clicks do not alter the list handed to the task. The
	// window is remembered so that the destructor can end a deletion still running.
	deleteWindow = new TaskWindow("Removing stamps", new RemoveSavesTask(browserModel->GetSelected(), this), true);
}

void LocalBrowserController::RescanStamps()
{
	new ConfirmPrompt("Rescan",
		"Rescanning the stamps folder can find stamps added to the stamps folder or recover stamps when the "
		"stamps.def file has been lost or damaged. However, be warned that this will mess up the current sorting "
		"order",
		new RescanConfirmation(this));
}

void LocalBrowserController::rescanStampsC()
{
	// The model's rescan notifies nobody, so the current page must be loaded again to show the
	// result.
	browserModel->RescanStamps();
	browserModel->UpdateSavesList(browserModel->GetPageNum());
}

void LocalBrowserController::DeletionEnded()
{
	deleteWindow = nullptr;
	RefreshSavesList();
}

void LocalBrowserController::ClearSelection()
{
	browserModel->ClearSelected();
}

void LocalBrowserController::RefreshSavesList()
{
	// Cleared before the load, so that the ids of deleted stamps do not stay selected.
	ClearSelection();
	browserModel->UpdateSavesList(browserModel->GetPageNum());
}

bool LocalBrowserController::GetMoveToFront()
{
	return browserModel->GetMoveToFront();
}

void LocalBrowserController::SetMoveToFront(bool move)
{
	browserModel->SetMoveToFront(move);
}

void LocalBrowserController::Update()
{
	if (browserModel->GetSave())
		Exit();
}

void LocalBrowserController::Exit()
{
	// The opened stamp stays set, so Update would come here again on a further tick; the guard
	// keeps the callback to one run.
	if (HasExited)
		return;
	browserView->CloseActiveWindow();
	if (callback)
		callback->ControllerExit();
	HasExited = true;
}
