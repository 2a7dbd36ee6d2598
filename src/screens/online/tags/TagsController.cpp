// The tag editor's controller: builds the editor and passes its changes on to the model.
#include "screens/online/tags/TagsController.h"

#include "screens/online/tags/TagsModel.h"
#include "screens/online/tags/TagsView.h"
#include "ui/ControllerCallback.h"

// Connects the view to this controller and the model before setting the save, so the view is
// notified twice: first without a save, which leaves it without rows, then with the tags to list.
TagsController::TagsController(ControllerCallback *callback, SaveInfo *save) :
	callback(callback), tagsView(new TagsView()), tagsModel(new TagsModel()), HasExited(false)
{
	tagsView->AttachController(this);
	tagsModel->AddObserver(tagsView);
	tagsModel->SetSave(save);
}

TagsController::~TagsController()
{
	tagsView->CloseActiveWindow();
	// The model holds a plain pointer to the view, so it goes first and never outlives its
	// observer.
	delete tagsModel;
	delete tagsView;
	delete callback;
}

SaveInfo *TagsController::GetSave() { return tagsModel->GetSave(); }

void TagsController::AddTag(std::string tag) { tagsModel->AddTag(tag); }

void TagsController::RemoveTag(std::string tag) { tagsModel->RemoveTag(tag); }

void TagsController::Exit()
{
	tagsView->CloseActiveWindow();
	if (callback)
		callback->ControllerExit();
	HasExited = true;
}
