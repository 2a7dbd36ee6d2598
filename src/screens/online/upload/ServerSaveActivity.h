// ServerSaveActivity: the upload dialog, which sends the current field to the save server as an
// online save. The game screen opens it in one of two forms over its own copy of the record:
// - the form dialog (440 x 200): name, description, Publish and Paused, the publishing notes
//   and the upload rules; Save uploads on the frontend's thread;
// - the quick re-upload (200 x 50, "Saving to server..."): the user's own open save, unchanged,
//   uploaded at once on a background task.
// Both show themselves, own the callback they are given, hand it a copy of the uploaded record
// (with the id the server gave) after a successful upload, and delete themselves when they close.
// A failed upload from the form dialog leaves the dialog open with what was typed.
#pragma once

#include <string>

#include "client/SaveInfo.h"
#include "client/requestbroker/RequestListener.h"
#include "ui/Task.h"
#include "ui/WindowActivity.h"

class VideoBuffer;
namespace ui
{
class Checkbox;
class Label;
class Textbox;
}

class ServerSaveActivity : public WindowActivity, public RequestListener, public TaskListener
{
public:
	class SaveUploadedCallback
	{
	public:
		virtual ~SaveUploadedCallback() = default;
		virtual void SaveUploaded(SaveInfo save) = 0;
	};

	// The form dialog.
	ServerSaveActivity(SaveInfo save, SaveUploadedCallback *callback);
	// The quick re-upload; the flag changes nothing.
	ServerSaveActivity(SaveInfo save, bool saveNow, SaveUploadedCallback *callback);
	~ServerSaveActivity() override;

	void Exit() override;
	virtual void Save();
	virtual void ShowPublishingInfo();
	virtual void ShowRules();
	virtual void CheckName(std::string newName);
	void OnResponseReady(void *result, int identifier) override;
	void NotifyDone(Task *task) override;

	void OnTick(float dt) override;
	void OnDraw() override;

	ui::Label *GetTitleLabel() { return titleLabel; }
	ui::Textbox *GetNameField() { return nameField; }
	ui::Textbox *GetDescriptionField() { return descriptionField; }
	ui::Checkbox *GetPublishedCheckbox() { return publishedCheckbox; }
	ui::Checkbox *GetPausedCheckbox() { return pausedCheckbox; }
	const VideoBuffer *GetThumbnail() const { return thumbnail; }

private:
	class CancelAction;
	class SaveAction;
	class PublishingAction;
	class RulesAction;
	class NameChangedAction;
	class PublishConfirmation;

	VideoBuffer *thumbnail;         // owned; the preview, null until it arrives
	SaveInfo save;                  // the record as opened; holds the field's GameSave
	SaveUploadedCallback *callback; // owned; may be null
	Task *saveUploadTask;           // owned; the quick form's upload, null in the form dialog
	ui::Label *titleLabel;
	ui::Textbox *nameField;
	ui::Textbox *descriptionField;
	ui::Checkbox *publishedCheckbox;
	ui::Checkbox *pausedCheckbox;

	// Uploads what the form holds; on success closes the dialog and reports, on failure says
	// why over the dialog, which stays as it was.
	void saveUpload();
	// Stores the record's author entry (type, id, user, title, description, published, date,
	// and the field's history) in its GameSave.
	static void AddAuthorInfo(SaveInfo &record);
};
