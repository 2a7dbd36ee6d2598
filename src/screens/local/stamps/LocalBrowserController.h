// LocalBrowserController: the stamps browser, a full-window screen over the game screen that
// pages through the stored stamps twenty at a time. The user opens one for placing, selects
// several and deletes them on a background task, or rebuilds the stamp list from the stamps
// folder. The game screen makes it with a ControllerCallback, shows its view, and after the
// callback's ControllerExit reads GetSave and GetMoveToFront and deletes the controller.
// The controller owns its model, its view and the callback.
#pragma once

#include <string>

class ControllerCallback;
class LocalBrowserModel;
class LocalBrowserView;
class SaveFile;
class TaskWindow;

class LocalBrowserController
{
	ControllerCallback *callback; // owned; may be null
	LocalBrowserView *browserView; // owned
	LocalBrowserModel *browserModel; // owned
	TaskWindow *deleteWindow; // the running deletion's window while it may exist; not owned

	class RemoveSelectedConfirmation;
	class RescanConfirmation;

public:
	// The background deletion of the selected stamps (RemoveSavesTask.h); nested, as the save
	// browser has a deletion task of the same name.
	class RemoveSavesTask;

	bool HasExited;

	explicit LocalBrowserController(ControllerCallback *callback);
	virtual ~LocalBrowserController();
	LocalBrowserController(const LocalBrowserController &) = delete;
	LocalBrowserController &operator=(const LocalBrowserController &) = delete;

	LocalBrowserView *GetView() { return browserView; }
	LocalBrowserModel *GetModel() { return browserModel; }

	void OpenSave(SaveFile *stamp);
	// The opened stamp, or null; the browser keeps it.
	SaveFile *GetSave();
	void Selected(std::string id, bool selected);
	void NextPage();
	void PrevPage();
	// Loads the page when it lies within the pages and is not the current one.
	void SetPage(int page);
	// Ask first; the C operations act on the answer.
	void RemoveSelected();
	void removeSelectedC();
	// From the deletion task once its worker has been joined: the page is loaded afresh.
	void DeletionEnded();
	void RescanStamps();
	void rescanStampsC();
	void ClearSelection();
	void RefreshSavesList();
	bool GetMoveToFront();
	void SetMoveToFront(bool move);
	// Every tick of the view: closes the browser once a stamp has been opened.
	void Update();
	void Exit();
};
