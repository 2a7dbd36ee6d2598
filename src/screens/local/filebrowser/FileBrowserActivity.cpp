// The local save browser: its layout, the scan and the tiles made from it, choosing, renaming
// and deleting files.
#include "screens/local/filebrowser/FileBrowserActivity.h"

#include <cstdio>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "screens/DialogFrame.h"
#include "screens/local/SaveName.h"
#include "screens/local/filebrowser/LoadFilesTask.h"
#include "ui/ConfirmPrompt.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SaveButton.h"
#include "ui/ScrollPanel.h"
#include "ui/Style.h"
#include "ui/TextPrompt.h"
#include "ui/Textbox.h"

namespace
{
const int LocalMenu = 1; // the tiles' menu of Open, Rename and Delete
} // namespace

// Passes each edit on to DoSearch, which starts a scan only when none is running.
class FileBrowserActivity::SearchAction : public ui::TextboxAction
{
	FileBrowserActivity *a;

public:
	explicit SearchAction(FileBrowserActivity *a) : a(a) {}
	void TextChangedCallback(ui::Textbox *sender) override { a->DoSearch(sender->GetText()); }
};

// Handles the tiles' click and menu. Choosing only stores a copy in chosen, and the next OnTick
// acts on it, so the browser does not close inside the tile's own callback. Renaming and deleting
// open a prompt at once. A tile without a file record is ignored.
class FileBrowserActivity::SaveSelectedAction : public ui::SaveButtonAction
{
	FileBrowserActivity *a;

public:
	explicit SaveSelectedAction(FileBrowserActivity *a) : a(a) {}
	void ActionCallback(ui::SaveButton *sender) override
	{
		if (sender->GetFileRecord())
			a->chosen = std::make_unique<SaveFile>(*sender->GetFileRecord());
	}
	void AltActionCallback(ui::SaveButton *sender) override
	{
		if (sender->GetFileRecord())
			a->RenameSave(sender->GetFileRecord());
	}
	void AltActionCallback2(ui::SaveButton *sender) override
	{
		if (sender->GetFileRecord())
			a->DeleteSave(sender->GetFileRecord());
	}
};

// Keeps its own copy of the path, so the answer does not depend on the tile or its file still
// existing when it comes.
class FileBrowserActivity::DeleteConfirmation : public ConfirmDialogueCallback
{
	FileBrowserActivity *a;
	std::string path;

public:
	DeleteConfirmation(FileBrowserActivity *a, std::string path) : a(a), path(std::move(path)) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result != ConfirmPrompt::Accepted)
			return;
		// A file that could not be removed shows up again in the new scan.
		std::remove(path.c_str());
		a->loadDirectory(a->directory, "");
	}
};

// Asked only when the new name is already taken. Any answer but Accepted leaves both files as they
// are.
class FileBrowserActivity::ReplaceConfirmation : public ConfirmDialogueCallback
{
	FileBrowserActivity *a;
	std::string from, to;

public:
	ReplaceConfirmation(FileBrowserActivity *a, std::string from, std::string to) :
		a(a), from(std::move(from)), to(std::move(to))
	{
	}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (result == ConfirmPrompt::Accepted)
			a->renameFile(from, to);
	}
};

// Turns the typed name into a path and renames the file, asking first if the target exists. The
// checks run in order: the name must be given and allowed before it is made into a path.
class FileBrowserActivity::RenameConfirmation : public TextDialogueCallback
{
	FileBrowserActivity *a;
	std::string path;

public:
	RenameConfirmation(FileBrowserActivity *a, std::string path) : a(a), path(std::move(path)) {}
	void TextCallback(TextPrompt::DialogueResult result, std::string text) override
	{
		if (result != TextPrompt::Accepted || text.empty())
		{
			new ErrorMessage("Error", "No save name given", nullptr);
			return;
		}
		// The name becomes a file name in the browsed folder and must stay there.
		if (!IsAllowedSaveName(text))
		{
			new ErrorMessage("Error", RefusedSaveNameMessage, nullptr);
			return;
		}
		// With the folder "Saves" and the text "boat" the target is "Saves/boat.vsc"; the
		// extension is added here, so the player types the name without it.
		std::string target = a->directory + "/" + text + ".vsc";
		// An unchanged name ends here. Otherwise the file would be found as its own existing
		// target and the player asked to overwrite it.
		if (target == path)
			return;
		if (Client::Ref().FileExists(target))
			new ConfirmPrompt("Overwrite file", "Are you sure you wish to overwrite\n" + target,
				new ReplaceConfirmation(a, path, target));
		else
			a->renameFile(path, target);
	}
};

FileBrowserActivity::FileBrowserActivity(std::string directory, FileSelectedCallback *callback) :
	WindowActivity(ui::Point(-1, -1), ui::Point(450, 300)), scanTask(nullptr), callback(callback),
	directory(directory), fileCount(0), columns(4), rows(3), tilePadding(2), nextColumn(0), nextRow(0),
	gridOffsetX(0), gridOffsetY(0)
{
	ui::Label *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 18), "Save Browser");
	title->SetTextColour(style::Colour::WarningTitle);
	title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	title->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(title);

	searchField = new ui::Textbox(ui::Point(8, 25), ui::Point(Size.X - 16, 16), "", "[search]");
	searchField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	searchField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	searchField->SetActionCallback(new SearchAction(this));
	AddComponent(searchField);
	FocusComponent(searchField);

	panelWidth = Size.X - 8;
	panelHeight = Size.Y - 53;
	tilePanel = new ui::ScrollPanel(ui::Point(4, 45), ui::Point(panelWidth, panelHeight));
	tilePanel->Visible = false;
	AddComponent(tilePanel);

	// The progress bar and the empty label share this spot, so whoever shows one has to hide the
	// other.
	ui::Point statusPosition((Size.X - 200) / 2, (Size.Y - 66) / 2 + 45);
	progressBar = new ui::ProgressBar(statusPosition, ui::Point(200, 17), 0, "");
	AddComponent(progressBar);
	emptyLabel = new ui::Label(statusPosition, ui::Point(200, 17), "No saves found");
	AddComponent(emptyLabel);

	// The 4 taken off is twice tilePadding, the gap OnTick puts back between tiles. The panel is
	// 442 by 247, so tiles are 106 by 78 and repeat every 110 across and 82 down: 4 columns take
	// 440, 3 rows 246.
	tileWidth = panelWidth / columns - 4;
	tileHeight = panelHeight / rows - 4;

	// Comes last, since it shows and hides the components made above.
	loadDirectory(directory, "");
}

FileBrowserActivity::~FileBrowserActivity()
{
	// A running scan is waited for here; the files it found go with it.
	delete scanTask;
	for (SaveFile *file : pendingFiles)
		delete file;
	// Tiles still pending were never added to the panel, so they are freed directly.
	for (ui::Component *tile : pendingTiles)
		delete tile;
	// Placed tiles still in the panel would go with it; taking them all out first frees each
	// exactly once, also those already taken out for a new scan.
	for (ui::Component *tile : placedTiles)
	{
		tilePanel->RemoveChild(tile);
		delete tile;
	}
	delete callback;
}

// Starts a fresh scan of the folder and resets all that the previous one left. The results arrive
// later: NotifyDone takes the files, then OnTick turns them into tiles.
void FileBrowserActivity::loadDirectory(std::string folder, std::string search)
{
	// A rename or delete may start a scan while one still runs: the older one's results
	// would be stale, so it is waited for and dropped.
	delete scanTask;
	// A null scanTask means that no scan is running; DoSearch and OnTick both rely on that.
	scanTask = nullptr;

	// The old tiles leave the panel but stay in placedTiles. NotifyDone frees them when the new
	// scan ends, or the destructor if the window closes first.
	for (ui::Component *tile : placedTiles)
		tilePanel->RemoveChild(tile);
	for (ui::Component *tile : pendingTiles)
		delete tile;
	pendingTiles.clear();
	for (SaveFile *file : pendingFiles)
		delete file;
	pendingFiles.clear();

	emptyLabel->Visible = false;
	tilePanel->Visible = false;
	progressBar->Visible = true;
	progressBar->SetProgress(-1);
	progressBar->SetStatus("Loading files");

	directory = folder;
	scanTask = new LoadFilesTask(folder, search);
	// The listener is added before the start, so no notice can come too early to be heard.
	scanTask->AddTaskListener(this);
	scanTask->Start();
}

void FileBrowserActivity::DoSearch(std::string query)
{
	if (!scanTask)
		loadDirectory(directory, query);
}

// The callback gets a copy of its own, since the file passed in stays with the caller. Without a
// callback the window just closes.
void FileBrowserActivity::SelectSave(SaveFile *file)
{
	if (callback)
		callback->FileSelected(new SaveFile(*file));
	Exit();
}

// The display name is for the question only; GetName supplies the path that is removed.
void FileBrowserActivity::DeleteSave(SaveFile *file)
{
	new ConfirmPrompt("Delete Save", "Are you sure you want to delete " + file->GetDisplayName() + ".vsc?", "Confirm",
		new DeleteConfirmation(this, file->GetName()));
}

void FileBrowserActivity::RenameSave(SaveFile *file)
{
	new TextPrompt("Rename", "Change save name", file->GetDisplayName(), "", false,
		new RenameConfirmation(this, file->GetName()));
}

// Without a folder nothing is renamed and the error is shown. After a success the folder is
// scanned again, so the tiles show the new name.
void FileBrowserActivity::renameFile(const std::string &from, const std::string &to)
{
	if (directory.empty() || std::rename(from.c_str(), to.c_str()) != 0)
		new ErrorMessage("Error", "Could not rename file", nullptr);
	else
		loadDirectory(directory, "");
}

// Takes over the finished scan. The results have to be taken before the task is deleted, and the
// grid position starts again at the first cell for the new tiles.
void FileBrowserActivity::NotifyDone(Task *task)
{
	nextColumn = 0;
	nextRow = 0;
	auto *scan = static_cast<LoadFilesTask *>(task);
	pendingFiles = scan->TakeResults();
	// Remembered because pendingFiles shrinks as tiles are made, while the progress percentage
	// needs the full number.
	fileCount = (int)pendingFiles.size();
	delete scanTask;
	scanTask = nullptr;

	if (pendingFiles.empty())
	{
		progressBar->Visible = false;
		emptyLabel->Visible = true;
	}
	else
		tilePanel->Visible = true;

	for (ui::Component *tile : placedTiles)
		delete tile;
	// Emptied once the tiles are freed, or the destructor would free them a second time.
	placedTiles.clear();
}

void FileBrowserActivity::NotifyProgress(Task *task)
{
	progressBar->SetProgress(task->GetProgress());
}

// Drives the browser in stages: a chosen file ends it, a running scan is polled, then each tick
// turns one file into a tile. Once no files are left, the next tick moves the finished tiles into
// the panel together.
void FileBrowserActivity::OnTick(float)
{
	if (chosen)
	{
		// Moved into a local first, so chosen is already empty when SelectSave closes the window,
		// and the file is freed on return.
		std::unique_ptr<SaveFile> file = std::move(chosen);
		SelectSave(file.get());
		return;
	}
	// NotifyDone deletes the task and clears scanTask, so the pointer is not used again after the
	// poll.
	if (scanTask)
		scanTask->Poll();

	if (!pendingFiles.empty())
	{
		// Files are taken from the back, so the last one in the list gets the first cell.
		SaveFile *file = pendingFiles.back();
		pendingFiles.pop_back();
		// The wrap happens just before a tile is placed, not after a row fills, so nextRow stays
		// on the last row in use. Eight files end with nextRow = 1, not 2.
		if (nextColumn == columns)
		{
			nextColumn = 0;
			nextRow++;
		}
		// The third column starts at 2 + 2 * 110 = 222.
		ui::Point position(gridOffsetX + tilePadding + nextColumn * (tileWidth + 2 * tilePadding),
			gridOffsetY + tilePadding + nextRow * (tileHeight + 2 * tilePadding));
		auto *tile = new ui::SaveButton(position, ui::Point(tileWidth, tileHeight), file);
		tile->AddContextMenu(LocalMenu);
		tile->Tick(0);
		tile->SetActionCallback(new SaveSelectedAction(this));
		progressBar->SetStatus("Rendering thumbnails");
		// The file has already been popped, so it counts as done: the third of 8 gives 3 / 8,
		// shown as 37, and the last gives 100. The float cast prevents an integer division, which
		// would stay 0 until the end.
		progressBar->SetProgress((int)((fileCount - (int)pendingFiles.size()) / (float)fileCount * 100));
		pendingTiles.push_back(tile);
		nextColumn++;
	}
	else if (!pendingTiles.empty())
	{
		for (ui::Component *tile : pendingTiles)
		{
			placedTiles.push_back(tile);
			tilePanel->AddChild(tile);
		}
		pendingTiles.clear();
		// The scrollable height covers the rows in use: with nextRow = 1 it is 82 * 2 = 164.
		tilePanel->InnerSize = ui::Point(panelWidth, (tileHeight + 2 * tilePadding) * (nextRow + 1));
		progressBar->Visible = false;
	}
}

void FileBrowserActivity::OnDraw()
{
	DrawDialogFrame(this);
}

void FileBrowserActivity::OnTryExit(ExitMethod)
{
	Exit();
}

void FileBrowserActivity::OnMouseDown(int x, int y, unsigned)
{
	// The edges count as outside: for a window at x = 100, 450 wide, only 101 to 549 is inside.
	if (!(x > Position.X && y > Position.Y && x < Position.X + Size.X && y < Position.Y + Size.Y))
		Exit();
}
