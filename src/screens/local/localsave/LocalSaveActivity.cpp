// The save-to-disk dialog: its layout, the name check, the overwrite question and the write.
#include "screens/local/localsave/LocalSaveActivity.h"

#include <ctime>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/requestbroker/RequestBroker.h"
#include "graphics/Graphics.h"
#include "graphics/VideoBuffer.h"
#include "screens/DialogFrame.h"
#include "screens/local/SaveName.h"
#include "screens/local/localsave/SaveToDiskImage.h"
#include "ui/Button.h"
#include "ui/ConfirmPrompt.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{
// The last part of a path: the file's own name.
std::string FileNameOf(const std::string &path)
{
	// With no slash the path is already the name, and a path ending in a slash gives an empty
	// text. "saves/a.vsc" has its slash at 5, so the part from 6 on, "a.vsc", is returned.
	std::string::size_type slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowError(const std::string &message)
{
	new ErrorMessage("Error", message, nullptr);
}
} // namespace

// Leaves the dialog without writing; the callback is then never told of a file.
class LocalSaveActivity::CancelAction : public ui::ButtonAction
{
	LocalSaveActivity *a;

public:
	explicit CancelAction(LocalSaveActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->Exit(); }
};

// The dialog may stay open after this, since Save returns without closing when a check fails or a
// question has to be asked first.
class LocalSaveActivity::SaveAction : public ui::ButtonAction
{
	LocalSaveActivity *a;

public:
	explicit SaveAction(LocalSaveActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->Save(); }
};

// Carries the path the question was asked about, so the answer applies to that file even if the
// name field has changed since. Only an acceptance is passed on; any other answer leaves
// confirmedPath empty and the dialog open as it was.
class LocalSaveActivity::FileOverwriteConfirmation : public ConfirmDialogueCallback
{
	LocalSaveActivity *a;
	std::string path;

public:
	FileOverwriteConfirmation(LocalSaveActivity *a, std::string path) : a(a), path(std::move(path)) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result == ConfirmPrompt::Accepted)
			a->confirmedPath = path;
	}
};

LocalSaveActivity::LocalSaveActivity(SaveFile saveFile, FileSavedCallback *callback) :
	WindowActivity(ui::Point(-1, -1), ui::Point(220, 200)), save(saveFile), thumbnail(nullptr),
	filenameField(nullptr), callback(callback)
{
	ui::Label *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 16), "Save to computer:");
	title->SetTextColour(style::Colour::InformationTitle);
	title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	title->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(title);

	filenameField = new ui::Textbox(ui::Point(8, 25), ui::Point(Size.X - 16, 16), save.GetDisplayName(), "[filename]");
	filenameField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	filenameField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(filenameField);
	FocusComponent(filenameField);

	// The two buttons share the bottom row of the 220 wide dialog: this one covers 0 to 145 and
	// Save starts at 144 and ends at 220, so their borders overlap by one pixel instead of
	// standing side by side.
	ui::Button *cancel = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(Size.X - 75, 16), "Cancel");
	cancel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	cancel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	cancel->SetActionCallback(new CancelAction(this));
	AddComponent(cancel);
	CancelButton = cancel;

	ui::Button *okay = new ui::Button(ui::Point(Size.X - 76, Size.Y - 16), ui::Point(76, 16), "Save");
	okay->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	okay->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	okay->Appearance.TextInactive = style::Colour::InformationTitle;
	okay->SetActionCallback(new SaveAction(this));
	AddComponent(okay);
	OkayButton = okay;

	// The answer comes later through OnResponseReady, so the dialog draws without a picture until
	// then. The width asked for, 220 - 16 = 204, leaves a margin of 8 on both sides. Without game
	// data there is nothing to render, and saveWrite reports that lack as an error.
	if (save.GetGameSave())
		RequestBroker::Ref().RenderThumbnail(save.GetGameSave(), true, false, Size.X - 16, -1, this);
}

LocalSaveActivity::~LocalSaveActivity()
{
	// Must come before the members go: the thumbnail request holds a pointer to this dialog and
	// could otherwise answer to a deleted object.
	RequestBroker::Ref().DetachRequestListener(this);
	delete thumbnail;
	delete callback;
}

// Checks the typed name and builds the path, then either writes at once or leaves the write to
// OnTick after a confirmed overwrite. Each refusal returns with the dialog still open, so the user
// can correct the name and try again.
void LocalSaveActivity::Save()
{
	std::string name = filenameField->GetText();
	if (name.empty())
	{
		ShowError("You must specify a filename.");
		return;
	}
	// The name becomes part of a path below, so it has to pass this check before the path is
	// built.
	if (!IsAllowedSaveName(name))
	{
		ShowError(RefusedSaveNameMessage);
		return;
	}
	std::string folder = LocalSavesDir();
	if (folder.empty())
	{
		// Without a save directory there is no saves folder to write into.
		ShowError("Unable to write save file.");
		return;
	}
	std::string path = folder + "/" + name + ".vsc";
	// Set before the write because the callback is handed this same SaveFile and reads its name
	// and path from it.
	save.SetDisplayName(name);
	save.SetFileName(path);
	if (Client::Ref().FileExists(path))
		new ConfirmPrompt("Overwrite file", "Are you sure you wish to overwrite\n" + path,
			new FileOverwriteConfirmation(this, path));
	else
		saveWrite(path);
}

// Reached directly from Save for a new file and from OnTick for a confirmed overwrite. It closes
// the dialog only after a successful write; each failure shows a message and keeps it open for
// another try.
void LocalSaveActivity::saveWrite(std::string path)
{
	Client &client = Client::Ref();
	// The outer folder comes first, because the saves folder lies inside it.
	client.MakeDirectory(SaveDirPath("Vellisand").c_str());
	client.MakeDirectory(LocalSavesDir().c_str());

	GameSave *gameSave = save.GetGameSave();
	if (!gameSave)
	{
		ShowError("Unable to serialize game data.");
		return;
	}
	Json::Value record(Json::objectValue);
	record["type"] = "localsave";
	record["username"] = client.GetAuthUser().Username;
	// Only the file's own name: the record travels inside the save wherever it is sent.
	record["title"] = FileNameOf(path);
	// Seconds since 1970. The cast picks one integer type of Json::Value, as a plain time_t can be
	// ambiguous between its constructors.
	record["date"] = Json::UInt64(std::time(nullptr));
	client.SaveAuthorInfo(&record);
	// Has to happen before Serialise, or the written bytes would lack the new record.
	gameSave->authors = record;

	std::vector<char> bytes = gameSave->Serialise();
	if (bytes.empty())
	{
		ShowError("Unable to serialize game data.");
		return;
	}
	// WriteFile returns true on failure, so this branch is the error case.
	if (client.WriteFile(bytes, path))
	{
		ShowError("Unable to write save file.");
		return;
	}
	// Told before Exit, since the pointer leads into this dialog and is good only while the dialog
	// lives.
	if (callback)
		callback->FileSaved(&save);
	Exit();
}

// Takes ownership of the picture. An earlier one is freed first, and deleting the initial null
// does nothing.
void LocalSaveActivity::OnResponseReady(void *result, int)
{
	delete thumbnail;
	thumbnail = static_cast<VideoBuffer *>(result);
}

void LocalSaveActivity::OnTick(float)
{
	if (!confirmedPath.empty())
	{
		// Copied and cleared before the write, so that a failed write is not repeated on each
		// following tick and nothing of the dialog is needed once saveWrite has closed it.
		std::string path = confirmedPath;
		confirmedPath.clear();
		saveWrite(path);
	}
}

void LocalSaveActivity::OnDraw()
{
	Graphics *g = GetGraphics();
	g->draw_rgba_image(SaveToDiskImage(), 0, 0, 0.7f);
	DrawDialogFrame(this);
	if (thumbnail)
	{
		// Centred across the dialog: a picture 204 wide in a width of 220 starts 8 in. The name
		// field ends at 25 + 16 = 41, so 45 leaves a gap of 4, and the frame is drawn one pixel
		// outside the picture.
		int x = Position.X + (Size.X - thumbnail->width) / 2;
		int y = Position.Y + 45;
		g->draw_image(thumbnail, x, y, 255);
		g->drawrect(x - 1, y - 1, thumbnail->width + 2, thumbnail->height + 2, 180, 180, 180, 255);
	}
}
