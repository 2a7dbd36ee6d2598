// FileBrowserActivity: the local save browser, a dialog that lists the save files of one
// folder as thumbnail tiles, filtered by a search text, and hands a copy of the chosen one to
// its FileSelectedCallback; from a tile's menu the user can also rename or delete the file.
// The folder is scanned on a LoadFilesTask and the tiles are then made one per tick, so the
// window keeps answering while their thumbnails are asked for. It shows itself when built and
// deletes itself when it closes, together with a scan still running and every tile and file
// it still holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Task.h"
#include "ui/WindowActivity.h"

class SaveFile;

namespace ui
{
class Component;
class Label;
class ProgressBar;
class ScrollPanel;
class Textbox;
}

// Told of the chosen file; it owns the copy it is given.
class FileSelectedCallback
{
public:
	virtual void FileSelected(SaveFile *file) = 0;
	virtual ~FileSelectedCallback() = default;
};

class FileBrowserActivity : public TaskListener, public WindowActivity
{
	Task *scanTask;                 // owned; null when no scan runs
	FileSelectedCallback *callback; // owned; may be null
	ui::ScrollPanel *tilePanel;
	ui::Label *emptyLabel;
	std::vector<SaveFile *> pendingFiles;       // scanned, no tile yet; owned
	std::vector<ui::Component *> placedTiles;   // in the panel, or taken out for a new scan
	std::vector<ui::Component *> pendingTiles;  // made, not yet in the panel; owned
	std::string directory;
	ui::ProgressBar *progressBar;
	ui::Textbox *searchField;
	int fileCount;
	int columns, rows, tilePadding;
	int nextColumn, nextRow;
	int tileWidth, tileHeight;
	int panelWidth, panelHeight;
	int gridOffsetX, gridOffsetY;
	// A file chosen from a tile waits for the window's next tick: a choice made in the tile's
	// menu arrives during the menu's own event, and the window can only end itself in one of
	// its own events.
	std::unique_ptr<SaveFile> chosen;

	class SearchAction;
	class SaveSelectedAction;
	class DeleteConfirmation;
	class RenameConfirmation;
	class ReplaceConfirmation;

	void renameFile(const std::string &from, const std::string &to);

public:
	FileBrowserActivity(std::string directory, FileSelectedCallback *callback);
	~FileBrowserActivity() override;

	void loadDirectory(std::string directory, std::string search);
	void DoSearch(std::string query);
	// Hands a copy to the callback and closes.
	void SelectSave(SaveFile *file);
	// Asks first; both act on the answer.
	void DeleteSave(SaveFile *file);
	void RenameSave(SaveFile *file);

	void NotifyDone(Task *task) override;
	void NotifyProgress(Task *task) override;

	void OnTick(float dt) override;
	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;
	void OnMouseDown(int x, int y, unsigned button) override;

	bool Scanning() const { return scanTask != nullptr; }
	ui::ScrollPanel *GetTilePanel() const { return tilePanel; }
	ui::Label *GetEmptyLabel() const { return emptyLabel; }
	ui::ProgressBar *GetProgressBar() const { return progressBar; }
	ui::Textbox *GetSearchField() const { return searchField; }
	size_t GetPendingFileCount() const { return pendingFiles.size(); }
	size_t GetPendingTileCount() const { return pendingTiles.size(); }
};
