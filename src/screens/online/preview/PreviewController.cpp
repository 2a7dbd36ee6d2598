// The save preview's controller: building the preview, the user's actions and closing.
#include "screens/online/preview/PreviewController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/Format.h"
#include "common/Platform.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginView.h"
#include "screens/online/preview/PreviewModel.h"
#include "screens/online/preview/PreviewView.h"
#include "ui/ControllerCallback.h"
#include "ui/ErrorMessage.h"
#include "ui/InformationMessage.h"
#include "ui/Window.h"

// AddObserver brings the view up to date with the still empty model. The open flag must be set
// before UpdateSave, which reads it to decide whether to download comments at all.
PreviewController::PreviewController(int saveId, int saveDate, bool instantOpen, ControllerCallback *callback) :
	saveId(saveId), saveDate(saveDate), previewModel(new PreviewModel()), previewView(new PreviewView()),
	loginWindow(nullptr), callback(callback), HasExited(false)
{
	previewModel->AddObserver(previewView);
	previewView->AttachController(this);
	previewModel->SetDoOpen(instantOpen);
	previewModel->UpdateSave(saveId, saveDate);
	Client &client = Client::Ref();
	// The listener hears only of later changes, so a user who is already logged in has to be taken
	// into account here.
	if (client.GetAuthUser().UserID)
		previewModel->SetCommentBoxEnabled(true);
	client.AddListener(this);
}

// This form never opens the save at once, whatever it is given.
PreviewController::PreviewController(int saveId, bool, ControllerCallback *callback) :
	PreviewController(saveId, 0, false, callback)
{
}

// The listener goes before the model is freed, because NotifyAuthUserChanged writes to the model.
// The callback is owned and is deleted here as well, so it must come from new and not be shared.
PreviewController::~PreviewController()
{
	previewView->CloseActiveWindow();
	Client::Ref().RemoveListener(this);
	delete loginWindow;
	delete previewModel;
	delete previewView;
	delete callback;
}

void PreviewController::Update()
{
	// The model runs first, so a save completed in this tick can close the preview in the same
	// tick.
	previewModel->Update();
	// The login screen is freed here and not from its own Exit, which would still be running in
	// the deleted object.
	if (loginWindow && loginWindow->HasExited)
	{
		delete loginWindow;
		loginWindow = nullptr;
	}
	SaveInfo *save = previewModel->GetSaveInfo();
	// The game save is attached only when both the record and the file have arrived and the file
	// has parsed; until then a request to open just waits.
	if (previewModel->GetDoOpen() && save && save->GetGameSave())
		closePreview();
}

void PreviewController::closePreview()
{
	previewView->CloseActiveWindow();
	// A second reason to close (an error dismissed after the save was handed over) must not
	// hand the save over again.
	if (HasExited)
		return;
	// Set before the callback runs, so that a call to Exit from inside the callback stops at the
	// check above and does not notify twice.
	HasExited = true;
	if (callback)
		callback->ControllerExit();
}

void PreviewController::Exit()
{
	closePreview();
}

void PreviewController::DoOpen()
{
	previewModel->SetDoOpen(true);
}

bool PreviewController::GetDoOpen()
{
	return previewModel->GetDoOpen();
}

SaveInfo *PreviewController::GetSaveInfo()
{
	return previewModel->GetSaveInfo();
}

bool PreviewController::SubmitComment(std::string comment)
{
	// The size counts bytes, blanks included: three are refused, four are sent.
	if (comment.size() <= 3)
	{
		new ErrorMessage("Error", "Comment is too short", nullptr);
		return false;
	}
	// A save that does not exist takes no comments; the record shown is not its own.
	if (previewModel->GetSaveNotFound())
		return false;
	Client &client = Client::Ref();
	if (client.AddComment(saveId, comment) != 0)
	{
		new ErrorMessage("Error submitting comment", client.GetLastError(), nullptr);
		return false;
	}
	// The total is raised before the reload, so the page count announced by UpdateComments already
	// includes the new comment. The list goes back to page 1 whichever page was shown.
	previewModel->CommentAdded();
	previewModel->UpdateComments(1);
	return true;
}

void PreviewController::Report(std::string reason)
{
	if (previewModel->GetSaveNotFound())
		return;
	Client &client = Client::Ref();
	if (client.ReportSave(saveId, reason) != 0)
	{
		new ErrorMessage("Error", "Unable to file report: " + client.GetLastError(), nullptr);
		return;
	}
	// Only an accepted report closes the preview and tells the opener; a failed one returns above
	// and leaves it open for another try.
	closePreview();
	new InformationMessage("Information", "Report submitted", false);
}

void PreviewController::FavouriteSave()
{
	SaveInfo *save = previewModel->GetSaveInfo();
	if (!save || !Client::Ref().GetAuthUser().UserID)
		return;
	try
	{
		// The model throws when the server refuses and leaves the flag as it was, so the next
		// click asks for the same change again.
		previewModel->SetFavourite(!save->favourite);
	}
	catch (const PreviewModelException &e)
	{
		new ErrorMessage("Error", e.what(), nullptr);
	}
}

void PreviewController::OpenInBrowser()
{
	Platform::OpenURI("http://" + Client::Ref().SaveServerHost() + "/Browse/View.html?ID=" + format::NumberToString(saveId));
}

void PreviewController::ShowLogin()
{
	// A login left with Escape never exits; a new one replaces it.
	delete loginWindow;
	// No callback is needed: the new user arrives through NotifyAuthUserChanged, and Update
	// notices the finished screen by its HasExited.
	loginWindow = new LoginController(nullptr);
	loginWindow->GetView()->MakeActiveWindow();
}

bool PreviewController::NextCommentPage()
{
	int page = previewModel->GetCommentsPageNum();
	// Pages count from 1. A change is refused while a page is loading, and also once opening has
	// been requested, because UpdateComments would then start no download and the list would stay
	// unloaded.
	if (page < previewModel->GetCommentsPageCount() && previewModel->GetCommentsLoaded() && !previewModel->GetDoOpen())
	{
		previewModel->UpdateComments(page + 1);
		return true;
	}
	return false;
}

bool PreviewController::PrevCommentPage()
{
	int page = previewModel->GetCommentsPageNum();
	if (page > 1 && previewModel->GetCommentsLoaded() && !previewModel->GetDoOpen())
	{
		previewModel->UpdateComments(page - 1);
		return true;
	}
	return false;
}

void PreviewController::NotifyAuthUserChanged(Client *sender)
{
	// May be called with an unchanged user; the model notifies its views only when the value
	// differs.
	previewModel->SetCommentBoxEnabled(sender->GetAuthUser().UserID != 0);
}
