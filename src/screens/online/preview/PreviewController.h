// PreviewController: the save preview, opened by the game screen and the save browser. It owns
// the model (the downloads, PreviewModel) and the window (PreviewView), carries out what the
// window's buttons ask (comments, favourite, report, opening the save) and tells its opener
// through the callback when the preview closes. The opener shows GetView() and deletes the
// controller on a tick after HasExited is set; the controller never deletes itself.
#pragma once

#include <string>

#include "client/ClientListener.h"

class ControllerCallback;
class LoginController;
class PreviewModel;
class PreviewView;
class SaveInfo;

class PreviewController : public ClientListener
{
	int saveId;
	[[maybe_unused]] int saveDate; // the version asked for; the model keeps its own copy
	PreviewModel *previewModel;       // owned
	PreviewView *previewView;         // owned
	LoginController *loginWindow;     // owned; the login screen opened for commenting
	ControllerCallback *callback;     // owned; may be null

	// Closes the window and tells the opener, once.
	void closePreview();

public:
	bool HasExited;

	// instantOpen: hand the save over as soon as it has loaded, without comments.
	PreviewController(int saveId, int saveDate, bool instantOpen, ControllerCallback *callback);
	PreviewController(int saveId, bool instantOpen, ControllerCallback *callback);
	~PreviewController() override;
	PreviewController(const PreviewController &) = delete;
	PreviewController &operator=(const PreviewController &) = delete;

	// Once per tick of the window.
	void Update();
	void Exit();
	// Asks for the save to be opened as soon as it has loaded.
	void DoOpen();
	bool GetDoOpen();
	SaveInfo *GetSaveInfo();
	// True when the comment was posted.
	bool SubmitComment(std::string comment);
	void Report(std::string reason);
	void FavouriteSave();
	void OpenInBrowser();
	void ShowLogin();
	// True when a page change was started.
	bool NextCommentPage();
	bool PrevCommentPage();

	int GetSaveId() const { return saveId; }
	PreviewView *GetView() { return previewView; }
	PreviewModel *GetModel() { return previewModel; }
	LoginController *GetLoginWindow() { return loginWindow; }

	void NotifyAuthUserChanged(Client *sender) override;
};
