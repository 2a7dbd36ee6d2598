// The upload dialog in its two forms, and the task that uploads in the background.
#include "screens/online/upload/ServerSaveActivity.h"

#include <ctime>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/requestbroker/RequestBroker.h"
#include "graphics/Graphics.h"
#include "graphics/VideoBuffer.h"
#include "screens/online/upload/SaveToServerImage.h"
#include "screens/online/upload/UploadNotes.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/ConfirmPrompt.h"
#include "ui/ErrorMessage.h"
#include "ui/InformationMessage.h"
#include "ui/Label.h"
#include "ui/SaveIDMessage.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{
// Uploads a save record by one of two paths. The form dialog collects its fields in Save, asks
// first if someone else's save would be published, and sends a copy from saveUpload while the
// caller waits. The quick form starts a task in its constructor, polls it from OnTick and handles
// the outcome in NotifyDone. Both write the author entry into the GameSave before sending, and
// both finish a successful upload through Exit, which hides the dialog and leaves its deletion for
// later.
constexpr int FormWidth = 440;
constexpr int FormHeight = 200;

// Uploads its own copy of the record on the task's thread; the record carries the server's id
// once the task has succeeded.
class SaveUploadTask : public Task
{
	SaveInfo save;

public:
	explicit SaveUploadTask(const SaveInfo &save) : save(save) {}
	// The wait belongs in this destructor: by the time the base destructor runs, the record is
	// already destroyed, and the worker could still be using it.
	~SaveUploadTask() override { Wait(); }
	// Only once the task is done: the worker writes the record until then.
	const SaveInfo &GetSave() const { return save; }

protected:
	bool doWork() override
	{
		notifyProgress(-1);
		// UploadSave returns zero on success, so the comparison turns its result into the true
		// that stands for success here.
		return Singleton<Client>::Ref().UploadSave(save) == 0;
	}
};

std::string UserName()
{
	return Singleton<Client>::Ref().GetAuthUser().Username;
}

ui::Button *AddButton(ui::Window *window, ui::Point position, ui::Point size, const char *text,
                      ui::ButtonAction *action, int align)
{
	ui::Button *button = new ui::Button(position, size, text);
	button->Appearance.HorizontalAlign = align;
	button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	button->SetActionCallback(action);
	window->AddComponent(button);
	return button;
}
}

class ServerSaveActivity::CancelAction : public ui::ButtonAction
{
	ServerSaveActivity *a;

public:
	explicit CancelAction(ServerSaveActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->Exit(); }
};

class ServerSaveActivity::SaveAction : public ui::ButtonAction
{
	ServerSaveActivity *a;

public:
	explicit SaveAction(ServerSaveActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->Save(); }
};

class ServerSaveActivity::PublishingAction : public ui::ButtonAction
{
	ServerSaveActivity *a;

public:
	explicit PublishingAction(ServerSaveActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->ShowPublishingInfo(); }
};

class ServerSaveActivity::RulesAction : public ui::ButtonAction
{
	ServerSaveActivity *a;

public:
	explicit RulesAction(ServerSaveActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->ShowRules(); }
};

class ServerSaveActivity::NameChangedAction : public ui::TextboxAction
{
	ServerSaveActivity *a;

public:
	explicit NameChangedAction(ServerSaveActivity *a) : a(a) {}
	void TextChangedCallback(ui::Textbox *sender) override { a->CheckName(sender->GetText()); }
};

class ServerSaveActivity::PublishConfirmation : public ConfirmDialogueCallback
{
	ServerSaveActivity *a;

public:
	explicit PublishConfirmation(ServerSaveActivity *a) : a(a) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		// Any other answer sends nothing and leaves the dialog open, so the user can clear Publish
		// and save again.
		if (result != ConfirmPrompt::Accepted)
			return;
		// Calling Save here would find the same owner and the same ticked box, and ask again.
		a->saveUpload();
		// The answer arrives during the prompt's event, not the dialog's, so a dialog that
		// closed here would never reach the end of an event of its own to delete itself.
		if (a->destruct)
			delete a;
	}
};

ServerSaveActivity::ServerSaveActivity(SaveInfo save, SaveUploadedCallback *callback) :
	WindowActivity(ui::Point(-1, -1), ui::Point(FormWidth, FormHeight)), thumbnail(nullptr), save(save),
	callback(callback), saveUploadTask(nullptr)
{
	const int W = FormWidth, H = FormHeight;
	titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(W / 2 - 8, 16), "");
	titleLabel->SetTextColour(style::Colour::InformationTitle);
	titleLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	titleLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(titleLabel);
	// CheckName writes to titleLabel and compares with the member record, so both have to exist by
	// now.
	CheckName(save.GetName());

	ui::Label *previewLabel = new ui::Label(ui::Point(W / 2 + 4, 5), ui::Point(W / 2 - 8, 16), "Preview:");
	previewLabel->SetTextColour(style::Colour::InformationTitle);
	previewLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	previewLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(previewLabel);

	nameField = new ui::Textbox(ui::Point(8, 25), ui::Point(W / 2 - 16, 16), save.GetName(), "[save name]");
	nameField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	nameField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	nameField->SetActionCallback(new NameChangedAction(this));
	AddComponent(nameField);
	FocusComponent(nameField);

	// With H = 200 the box is 115 pixels high and ends at y = 180, four pixels above the button
	// row at 184.
	descriptionField =
		new ui::Textbox(ui::Point(8, 65), ui::Point(W / 2 - 16, H - 85), save.GetDescription(), "[save description]");
	descriptionField->SetMultiline(true);
	descriptionField->SetInputType(ui::Textbox::Multiline);
	descriptionField->SetLimit(254);
	descriptionField->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	descriptionField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	AddComponent(descriptionField);

	publishedCheckbox = new ui::Checkbox(ui::Point(8, 45), ui::Point(W / 2 - 80, 16), "Publish", "");
	// Someone else's save starts unticked even if it is public, so publishing it under the user's
	// name takes a deliberate tick.
	publishedCheckbox->checked = UserName() == save.GetSaveUserName() && save.GetPublished();
	AddComponent(publishedCheckbox);

	pausedCheckbox = new ui::Checkbox(ui::Point(160, 45), ui::Point(55, 16), "Paused", "");
	pausedCheckbox->checked = save.GetGameSave() && save.GetGameSave()->paused;
	AddComponent(pausedCheckbox);

	CancelButton = AddButton(this, ui::Point(0, H - 16), ui::Point(W / 2 - 75, 16), "Cancel", new CancelAction(this),
	                         ui::Appearance::AlignLeft);
	// Cancel covers x = 0 to 145 and Save starts at 144, so their edges overlap by one pixel; Save
	// ends at 220, the middle of the dialog.
	OkayButton = AddButton(this, ui::Point(W / 2 - 76, H - 16), ui::Point(76, 16), "Save", new SaveAction(this),
	                       ui::Appearance::AlignLeft);
	OkayButton->Appearance.TextInactive = style::Colour::InformationTitle;
	// The centre of the right half is x = 330, so a 150-pixel button starts at 255.
	ui::Button *publishingButton = AddButton(this, ui::Point(W * 3 / 4 - 75, H - 42), ui::Point(150, 16),
	                                         "Publishing Info", new PublishingAction(this), ui::Appearance::AlignCentre);
	publishingButton->Appearance.TextInactive = style::Colour::InformationTitle;
	ui::Button *rulesButton = AddButton(this, ui::Point(W * 3 / 4 - 75, H - 22), ui::Point(150, 16),
	                                    "Save Uploading Rules", new RulesAction(this), ui::Appearance::AlignCentre);
	rulesButton->Appearance.TextInactive = style::Colour::InformationTitle;

	// The preview is requested 204 pixels wide and comes back through OnResponseReady; until then
	// OnDraw leaves its place empty.
	if (save.GetGameSave())
		Singleton<RequestBroker>::Ref().RenderThumbnail(save.GetGameSave(), false, true, W / 2 - 16, -1, this);
}

ServerSaveActivity::ServerSaveActivity(SaveInfo save, bool, SaveUploadedCallback *callback) :
	WindowActivity(ui::Point(-1, -1), ui::Point(200, 50)), thumbnail(nullptr), save(save), callback(callback),
	saveUploadTask(nullptr), titleLabel(nullptr), nameField(nullptr), descriptionField(nullptr),
	publishedCheckbox(nullptr), pausedCheckbox(nullptr)
{
	ui::Label *label = new ui::Label(ui::Point(0, 0), Size, "Saving to server...");
	label->SetTextColour(style::Colour::InformationTitle);
	label->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
	label->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(label);

	// The member is stamped, not the parameter that hides its name, and this has to happen before
	// the task is made, since the task copies the record on construction.
	AddAuthorInfo(this->save);
	saveUploadTask = new SaveUploadTask(this->save);
	saveUploadTask->AddTaskListener(this);
	saveUploadTask->Start();
}

ServerSaveActivity::~ServerSaveActivity()
{
	// Detaching comes first, so that a late preview is not delivered to a dialog that is being
	// destroyed.
	Singleton<RequestBroker>::Ref().DetachRequestListener(this);
	// Deleting a running task waits for its worker, so an upload under way ends before the dialog
	// does. In the form dialog the pointer is null and this does nothing.
	delete saveUploadTask;
	delete callback;
	delete thumbnail;
}

// The object still exists when this returns. saveUpload relies on that, as it reads the callback
// afterwards, and so does NotifyDone, which runs while the task owned by this dialog is still in
// use.
void ServerSaveActivity::Exit()
{
	Hide();
	SelfDestruct();
}

void ServerSaveActivity::CheckName(std::string newName)
{
	// The match is exact: for the user's own save "Bridge", typing "Bridge 2" switches the title
	// to the upload wording, and going back to "Bridge" restores the other. An empty name counts
	// as new.
	bool ownSave = !newName.empty() && newName == save.GetName() && save.GetSaveUserName() == UserName();
	titleLabel->SetText(ownSave ? "Modify simulation properties:" : "Upload new simulation:");
}

void ServerSaveActivity::Save()
{
	if (nameField->GetText().empty())
	{
		new ErrorMessage("Error", "You must specify a save name.", nullptr);
		return;
	}
	// An unpublished copy of someone else's save needs no confirmation and goes straight to the
	// upload.
	if (UserName() != save.GetSaveUserName() && publishedCheckbox->checked)
	{
		new ConfirmPrompt("Publish",
		                  "This save was created by " + save.GetSaveUserName() +
		                      ", you're about to publish this under your own name; If you haven't been given "
		                      "permission by the author to do so, please uncheck the publish box, otherwise continue",
		                  new PublishConfirmation(this));
		// Nothing has been sent yet; PublishConfirmation continues with the upload if the user
		// accepts.
		return;
	}
	saveUpload();
}

void ServerSaveActivity::saveUpload()
{
	// The upload goes from a copy, so that a refused one leaves the dialog as the user left it.
	SaveInfo upload(save);
	upload.SetName(nameField->GetText());
	upload.SetDescription(descriptionField->GetText());
	upload.SetPublished(publishedCheckbox->checked);
	upload.SetUserName(UserName());
	// The old id is dropped, so the author entry records zero, and the id reported below is the
	// one filled in by the upload.
	upload.SetID(0);
	if (upload.GetGameSave())
		upload.GetGameSave()->paused = pausedCheckbox->checked;
	// This reads the name, description, published flag and id from the record, so it has to follow
	// all the setters above.
	AddAuthorInfo(upload);

	Client &client = Singleton<Client>::Ref();
	if (client.UploadSave(upload))
	{
		new ErrorMessage("Error", "Upload failed with error:\n" + client.GetLastError(), nullptr);
		return;
	}
	// The dialog is hidden before the id message opens, so the message does not appear on top of a
	// window that is about to go.
	Exit();
	if (callback)
	{
		new SaveIDMessage(upload.GetID());
		callback->SaveUploaded(upload);
	}
}

void ServerSaveActivity::AddAuthorInfo(SaveInfo &record)
{
	if (!record.GetGameSave())
		return;
	Json::Value author(Json::objectValue);
	author["type"] = "save";
	author["id"] = record.GetID();
	author["username"] = UserName();
	author["title"] = record.GetName();
	author["description"] = record.GetDescription();
	author["published"] = record.GetPublished() ? 1 : 0;
	author["date"] = Json::UInt64(std::time(nullptr));
	// The call gets the entry by pointer and can add the field's history to it, so the entry is
	// stored in the GameSave only afterwards.
	Singleton<Client>::Ref().SaveAuthorInfo(&author);
	record.GetGameSave()->authors = author;
}

void ServerSaveActivity::ShowPublishingInfo()
{
	new InformationMessage("Publishing Info", PublishingInfoText(), true);
}

void ServerSaveActivity::ShowRules()
{
	new InformationMessage("Save Uploading Rules", SaveUploadRulesText(), true);
}

void ServerSaveActivity::OnResponseReady(void *result, int)
{
	delete thumbnail;
	// The cast holds because a thumbnail is the only thing this dialog requests. The dialog owns
	// the picture from here on.
	thumbnail = static_cast<VideoBuffer *>(result);
}

void ServerSaveActivity::NotifyDone(Task *task)
{
	if (task->GetSuccess())
	{
		// The only task this dialog listens to is the SaveUploadTask from the quick form's
		// constructor, so the cast holds, and the worker has finished with the record.
		if (callback)
			callback->SaveUploaded(static_cast<SaveUploadTask *>(task)->GetSave());
		Exit();
	}
	else
	{
		// The quick form has no fields to correct, so it closes on failure too, before the error
		// is shown.
		Exit();
		new ErrorMessage("Error", Singleton<Client>::Ref().GetLastError(), nullptr);
	}
}

void ServerSaveActivity::OnTick(float)
{
	if (saveUploadTask)
		saveUploadTask->Poll();
}

void ServerSaveActivity::OnDraw()
{
	Graphics *g = GetGraphics();
	// The picture is drawn before the clearing, so the dialog covers the part of it that lies
	// underneath.
	g->draw_rgba_image(save_to_server_image(), -10, 0, 0.7f);
	g->clearrect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
	g->drawrect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
	// The width tells the forms apart: the 440-pixel form gets a line between its halves, the
	// 200-pixel one does not.
	if (Size.X > 220)
	{
		int middle = Position.X + Size.X / 2 - 1;
		g->draw_line(middle, Position.Y, middle, Position.Y + Size.Y - 1, 255, 255, 255, 255);
	}
	if (thumbnail)
	{
		// Centres the preview in the right half: a picture 204 pixels wide starts 220 + (220 -
		// 204) / 2 = 228 pixels from the dialog's left edge.
		int x = Position.X + Size.X / 2 + (Size.X / 2 - thumbnail->width) / 2;
		int y = Position.Y + 25;
		g->draw_image(thumbnail, x, y, 255);
		g->drawrect(x - 1, y - 1, thumbnail->width + 2, thumbnail->height + 2, 180, 180, 180, 255);
	}
}
