// The local save browser over a temporary saves folder: the scan's order and what it leaves
// out, the empty folder, the tile grid, searching, choosing, renaming and deleting files, and
// closing with a scan or tiles still pending.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "screens/local/SaveName.h"
#include "screens/ScreensTestSupport.h"
#include "screens/local/filebrowser/FileBrowserActivity.h"
#include "screens/local/filebrowser/LoadFilesTask.h"
#include "ui/DialogTestSupport.h"
#include "ui/ProgressBar.h"
#include "ui/SaveButton.h"
#include "ui/ScrollPanel.h"
#include "ui/TextPrompt.h"
#include "ui/Textbox.h"

namespace
{
// The tests drive a save browser with frames, mouse clicks and keys over a temporary saves folder,
// then check its tiles, its dialogs and the files on disk. A test writes its saves first and opens
// the browser second, because the scan starts on construction. The scan runs in the background and
// the tiles follow over later ticks, so frames have to be pumped until nothing is pending before
// tiles are read. The browser reports its choice through a callback into a record that the fixture
// owns, which keeps the result readable after the browser has closed.
struct Chosen
{
	int calls = 0;
	std::unique_ptr<SaveFile> file;
};

// Holds a reference to the fixture's record instead of its own data, so the count and the file can
// still be checked once the browser is gone.
class RecordingSelectedCallback : public FileSelectedCallback
{
	Chosen &chosen;

public:
	explicit RecordingSelectedCallback(Chosen &chosen) : chosen(chosen) {}
	void FileSelected(SaveFile *file) override
	{
		chosen.calls++;
		// Takes ownership of the file: a second call would free the first file, and the last one
		// goes with the fixture.
		chosen.file.reset(file);
	}
};

class FileBrowserActivityTest : public DialogTest
{
protected:
	TempSaveDir folder;
	Chosen chosen;
	FileBrowserActivity *browser = nullptr;

	std::string Saves() const { return folder.path + "/Vellisand/Saves"; }
	// Adds the extension itself, whereas WriteSave expects a name that already has it: PathOf("A")
	// matches the file made by WriteSave("A.vsc").
	std::string PathOf(const std::string &name) const { return Saves() + "/" + name + ".vsc"; }

	void SetUp() override
	{
		DialogTest::SetUp();
		// Made even for tests that write no file, so the empty folder case scans a folder that
		// exists. Files() needs it too, since its directory_iterator throws on a missing folder.
		std::filesystem::create_directories(Saves());
	}
	void TearDown() override
	{
		DialogTest::TearDown();
		StopThumbnailWorker();
	}

	void WriteSave(const std::string &name) { folder.Write("Vellisand/Saves/" + name, Bytes(SaveBytes())); }

	// For tests that want a finished listing; those that look at the scan itself construct the
	// browser directly. A failed ASSERT returns from this helper alone, and the calling test runs
	// on.
	void Open()
	{
		browser = new FileBrowserActivity(Saves(), new RecordingSelectedCallback(chosen));
		ASSERT_EQ(Top(), browser);
		ASSERT_TRUE(ScanDone());
	}

	// Frames until the scan has ended and every tile is in the panel.
	bool ScanDone()
	{
		// Up to 5000 rounds with a sleep of at least 1 ms each, so a stuck scan fails after some
		// five seconds instead of hanging. The sleep gives the scanning thread time to work.
		for (int i = 0; i < 5000; i++)
		{
			// Tested before the pointer is used: a browser that has closed may already be freed.
			// It also means that the wait fails at once while a dialog lies on top.
			if (Top() != browser)
				return false;
			// The end of the scan is not enough. Files still wait to become tiles, and finished
			// tiles wait to enter the panel together.
			if (!browser->Scanning() && browser->GetPendingFileCount() == 0 && browser->GetPendingTileCount() == 0)
				return true;
			Frame();
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		return false;
	}

	// The cast gives null for a child of another type and the callers don't check, so this relies
	// on the panel holding nothing but save buttons. The pointers go stale when a new scan clears
	// the panel.
	std::vector<ui::SaveButton *> Tiles() const
	{
		std::vector<ui::SaveButton *> tiles;
		ui::ScrollPanel *panel = browser->GetTilePanel();
		for (unsigned i = 0; i < panel->GetChildCount(); i++)
			tiles.push_back(dynamic_cast<ui::SaveButton *>(panel->GetChild(i)));
		return tiles;
	}
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for (ui::SaveButton *tile : Tiles())
			names.push_back(tile->GetFileRecord()->GetDisplayName());
		return names;
	}
	// A point of a tile in frame coordinates; y from the tile's top.
	ui::Point On(int index, int y) const
	{
		ui::SaveButton *tile = Tiles()[index];
		// Each position is relative to its parent, hence the sum. No scroll offset is added, so
		// the point fits a panel that has not been scrolled. On a tile 106 by 78, x is 53 from its
		// left; a y of 30 chooses the file and 72 hits the name line.
		return browser->Position + browser->GetTilePanel()->Position + tile->Position + ui::Point(tile->Size.X / 2, y);
	}
	void ClickTile(int index, int y)
	{
		ui::Point at = On(index, y);
		Click(at.X, at.Y);
	}
	// Opens the prompt for a tile, replaces its text and answers it: 13 is Enter, which accepts,
	// and 27 is Escape, which cancels. It stops there, leaving any error, question or new scan for
	// the caller to deal with.
	void Rename(int index, const std::string &name, int answerKey = 13)
	{
		browser->RenameSave(Tiles()[index]->GetFileRecord());
		auto *prompt = dynamic_cast<TextPrompt *>(Top());
		ASSERT_NE(prompt, nullptr);
		prompt->textField->SetText(name);
		Key(answerKey);
	}
	std::vector<std::string> Files() const
	{
		std::vector<std::string> names;
		for (auto &entry : std::filesystem::directory_iterator(Saves()))
			names.push_back(entry.path().filename().string());
		// directory_iterator promises no order, so the names are sorted to make comparisons
		// stable.
		std::sort(names.begin(), names.end());
		return names;
	}
};

TEST_F(FileBrowserActivityTest, SavesAreListedByNameWithoutCaseAndDamagedFilesLeftOut)
{
	// Written out of order and in mixed case on purpose. A plain byte comparison would put
	// "My.Save" before "b"; ignoring case puts it last.
	for (const char *name : {"c.vsc", "b.vsc", "A.vsc", "My.Save.vsc"})
		WriteSave(name);
	folder.Write("Vellisand/Saves/broken.vsc", "VSF1 not really a save");
	folder.Write("Vellisand/Saves/empty.vsc", "");
	// The content is a valid save, so it is the extension alone that keeps this file out, unlike
	// the two damaged files above.
	folder.Write("Vellisand/Saves/notes.txt", Bytes(SaveBytes()));
	Open();
	EXPECT_EQ(browser->Position, ui::Point(89, 62));
	EXPECT_EQ(Names(), std::vector<std::string>({"A", "b", "c", "My.Save"}));
	EXPECT_EQ(Tiles()[0]->GetFileRecord()->GetName(), PathOf("A"));
	EXPECT_NE(Tiles()[0]->GetFileRecord()->GetGameSave(), nullptr);
	EXPECT_TRUE(browser->GetTilePanel()->Visible);
	EXPECT_FALSE(browser->GetProgressBar()->Visible);
	EXPECT_FALSE(browser->GetEmptyLabel()->Visible);
}

TEST_F(FileBrowserActivityTest, AnEmptyFolderSaysSo)
{
	Open();
	EXPECT_TRUE(browser->GetEmptyLabel()->Visible);
	EXPECT_EQ(browser->GetEmptyLabel()->GetText(), "No saves found");
	EXPECT_FALSE(browser->GetProgressBar()->Visible);
	EXPECT_FALSE(browser->GetTilePanel()->Visible);
	Key(27);
}

TEST_F(FileBrowserActivityTest, WithoutAFolderNothingIsListed)
{
	browser = new FileBrowserActivity("", nullptr);
	ASSERT_TRUE(ScanDone());
	EXPECT_TRUE(browser->GetEmptyLabel()->Visible);
	Key(27);
}

TEST_F(FileBrowserActivityTest, NineFilesFillTwoRowsAndOneTileOfAThird)
{
	for (int i = 1; i <= 9; i++)
		WriteSave("save" + std::to_string(i) + ".vsc");
	browser = new FileBrowserActivity(Saves(), nullptr);
	// The scan runs first; then one tile is made per tick, shown together at the end.
	EXPECT_EQ(browser->GetProgressBar()->GetStatus(), "Loading files");
	// Stops at the first tick that sees the scan ended, because the counts below hold for that one
	// moment. ScanDone would run on past it.
	for (int i = 0; i < 5000 && browser->Scanning(); i++)
	{
		Frame();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	ASSERT_FALSE(browser->Scanning());
	// The tick that took the scan's results also made the first tile.
	EXPECT_EQ(browser->GetPendingFileCount(), 8u);
	EXPECT_EQ(browser->GetPendingTileCount(), 1u);
	EXPECT_EQ(browser->GetProgressBar()->GetStatus(), "Rendering thumbnails");
	// One tile of nine, in whole per cent: 1 * 100 / 9 = 11.
	EXPECT_EQ(browser->GetProgressBar()->GetProgress(), 11);
	EXPECT_TRUE(Tiles().empty());
	ASSERT_TRUE(ScanDone());

	std::vector<ui::SaveButton *> tiles = Tiles();
	ASSERT_EQ(tiles.size(), 9u);
	// Four columns 110 apart and rows 82 apart, which is the tile size plus 4. Tile 8 is in column
	// 0 of row 2, so its y is 2 + 2 * 82 = 166.
	EXPECT_EQ(tiles[0]->Position, ui::Point(2, 2));
	EXPECT_EQ(tiles[0]->Size, ui::Point(106, 78));
	EXPECT_EQ(tiles[3]->Position, ui::Point(332, 2));
	EXPECT_EQ(tiles[4]->Position, ui::Point(2, 84));
	EXPECT_EQ(tiles[8]->Position, ui::Point(2, 166));
	// A row counts in full even when it holds a single tile: 3 * 82 = 246.
	EXPECT_EQ(browser->GetTilePanel()->InnerSize.Y, 3 * 82);
	EXPECT_FALSE(browser->GetProgressBar()->Visible);
}

TEST_F(FileBrowserActivityTest, SearchingFiltersAndIsDroppedWhileAScanRuns)
{
	for (const char *name : {"alpha.vsc", "beta.vsc", "alphabet.vsc"})
		WriteSave(name);
	// Not opened through Open(), which would wait for the scan to end; the typing has to happen
	// while it still runs.
	browser = new FileBrowserActivity(Saves(), nullptr);
	ASSERT_TRUE(browser->Scanning());
	Type("beta");
	ASSERT_TRUE(ScanDone());
	EXPECT_EQ(Names(), std::vector<std::string>({"alpha", "alphabet", "beta"}));

	// The search ignores case; only the last keystroke starts the scan here.
	browser->GetSearchField()->SetText("ALPH");
	// Makes the text "ALPHA", which fits "alpha" and "alphabet" but not "beta".
	Type("A");
	ASSERT_TRUE(ScanDone());
	EXPECT_EQ(Names(), std::vector<std::string>({"alpha", "alphabet"}));
	Key(27);
}

TEST_F(FileBrowserActivityTest, AClickOnATileChoosesItsFile)
{
	WriteSave("first.vsc");
	WriteSave("second.vsc");
	Open();
	ClickTile(1, 30);
	// The click marks the file; handing it over and closing the browser happen on the next tick.
	Frame();
	EXPECT_EQ(Top(), base);
	ASSERT_EQ(chosen.calls, 1);
	EXPECT_EQ(chosen.file->GetName(), PathOf("second"));
	EXPECT_EQ(chosen.file->GetDisplayName(), "second");
	EXPECT_NE(chosen.file->GetGameSave(), nullptr);
}

TEST_F(FileBrowserActivityTest, TheTilesMenuOffersOpenRenameAndDelete)
{
	WriteSave("menu.vsc");
	Open();
	ui::Point at = On(0, 30);
	Click(at.X, at.Y, 3);
	ui::Window *menu = Top();
	ASSERT_NE(menu, browser);
	EXPECT_EQ(TopTexts(), std::vector<std::string>({"Open", "Rename", "Delete"}));
	// "Open": the file is handed over once the browser ticks again, and the browser goes.
	Click(menu->Position.X + 10, menu->Position.Y + 5);
	EXPECT_EQ(Top(), browser);
	Frame();
	EXPECT_EQ(Top(), base);
	ASSERT_EQ(chosen.calls, 1);
	EXPECT_EQ(chosen.file->GetName(), PathOf("menu"));
}

TEST_F(FileBrowserActivityTest, AClickOnTheNameLineAsksToDeleteTheFile)
{
	WriteSave("keep.vsc");
	WriteSave("gone.vsc");
	Open();
	// Setting the text starts no scan, so both tiles stay. "keep" has no "o", so its appearance
	// after the deletion shows that the new scan does not apply the text in the field.
	browser->GetSearchField()->SetText("o");
	ClickTile(0, 72);
	ASSERT_EQ(TopTitle(), "Delete Save");
	EXPECT_EQ(TopMessage(), std::vector<std::string>({"Are you sure you want to delete gone.vsc?"}));
	EXPECT_EQ(TopTexts(),
	          std::vector<std::string>({"Delete Save", "Are you sure you want to delete gone.vsc?", "Cancel", "Confirm"}));
	Key(27);
	EXPECT_EQ(Files(), std::vector<std::string>({"gone.vsc", "keep.vsc"}));

	ClickTile(0, 72);
	Key(13);
	// Checked before any frame runs: the file is removed as the question is answered, and the scan
	// follows.
	EXPECT_EQ(Files(), std::vector<std::string>({"keep.vsc"}));
	ASSERT_TRUE(ScanDone());
	EXPECT_EQ(Names(), std::vector<std::string>({"keep"}));
	EXPECT_EQ(chosen.calls, 0);
}

TEST_F(FileBrowserActivityTest, RenamingMovesTheFileAndScansAgain)
{
	WriteSave("old.vsc");
	Open();
	// Done without the Rename helper, because the prompt's texts must be read before it is
	// answered. The prompt starts with the display name, and the extension is put back on the new
	// file name.
	browser->RenameSave(Tiles()[0]->GetFileRecord());
	auto *prompt = dynamic_cast<TextPrompt *>(Top());
	ASSERT_NE(prompt, nullptr);
	EXPECT_EQ(TopTexts(), std::vector<std::string>({"Rename", "Change save name", "old", "Cancel", "Okay"}));
	prompt->textField->SetText("new name");
	Key(13);
	EXPECT_EQ(Files(), std::vector<std::string>({"new name.vsc"}));
	ASSERT_TRUE(ScanDone());
	EXPECT_EQ(Names(), std::vector<std::string>({"new name"}));
	EXPECT_EQ(Tiles()[0]->GetFileRecord()->GetName(), PathOf("new name"));
}

TEST_F(FileBrowserActivityTest, RenameRules)
{
	WriteSave("one.vsc");
	WriteSave("two.vsc");
	Open();
	// Each entry is tried on the first tile, "one". The second has a usable name but is cancelled
	// with Escape, which ends in the same error as an empty name.
	const struct
	{
		std::string name;
		int key;
		std::string error; // empty: no error
	} refused[] = {
		{"", 13, "No save name given"},
		{"anything", 27, "No save name given"},
		{"../up", 13, RefusedSaveNameMessage},
		{"sub/dir", 13, RefusedSaveNameMessage},
		{"back\\slash", 13, RefusedSaveNameMessage},
		{"..", 13, RefusedSaveNameMessage},
		{"bell\a", 13, RefusedSaveNameMessage},
		{"one", 13, ""}, // the same name: nothing happens
	};
	for (const auto &c : refused)
	{
		Rename(0, c.name, c.key);
		if (c.error.empty())
			EXPECT_EQ(Top(), browser) << c.name;
		else
		{
			EXPECT_EQ(TopTexts(), std::vector<std::string>({"Error", c.error, "Dismiss"})) << c.name;
			// Dismisses the error so the browser is on top again for the next entry. As no scan
			// has started, tile 0 is still "one".
			Key(13);
		}
		EXPECT_EQ(Files(), std::vector<std::string>({"one.vsc", "two.vsc"})) << c.name;
		EXPECT_FALSE(browser->Scanning()) << c.name;
	}

	// Onto an existing save: asked first; Cancel keeps both files.
	Rename(0, "two");
	ASSERT_EQ(TopTitle(), "Overwrite file");
	EXPECT_EQ(TopMessage(), std::vector<std::string>({"Are you sure you wish to overwrite\n" + PathOf("two")}));
	Key(27);
	EXPECT_EQ(Files(), std::vector<std::string>({"one.vsc", "two.vsc"}));
	Rename(0, "two");
	Key(13);
	EXPECT_EQ(Files(), std::vector<std::string>({"two.vsc"}));
	ASSERT_TRUE(ScanDone());
	EXPECT_EQ(Names(), std::vector<std::string>({"two"}));

	Rename(0, "three");
	EXPECT_EQ(Files(), std::vector<std::string>({"three.vsc"}));
	ASSERT_TRUE(ScanDone());
	EXPECT_EQ(Names(), std::vector<std::string>({"three"}));
	// A file that vanished meanwhile cannot be renamed.
	std::filesystem::remove(PathOf("three"));
	Rename(0, "four");
	EXPECT_EQ(TopTexts(), std::vector<std::string>({"Error", "Could not rename file", "Dismiss"}));
	Key(13);
}

TEST_F(FileBrowserActivityTest, APressOutsideClosesWithoutChoosing)
{
	WriteSave("x.vsc");
	Open();
	// The x is the browser's own left edge, so that border column already counts as outside.
	Click(browser->Position.X, browser->Position.Y + 100);
	EXPECT_EQ(Top(), base);
	EXPECT_EQ(chosen.calls, 0);
}

TEST_F(FileBrowserActivityTest, ClosingWithAScanOrTilesPendingFreesThem)
{
	for (int i = 0; i < 6; i++)
		WriteSave("s" + std::to_string(i) + ".vsc");
	// Closed at once, with the scan running.
	browser = new FileBrowserActivity(Saves(), nullptr);
	// No frame has run yet, so the browser goes before it has taken any result from the scan.
	Key(27);
	EXPECT_EQ(Top(), base);

	// Closed while a new scan runs and the old tiles are out of the panel.
	Open();
	browser->loadDirectory(Saves(), "");
	EXPECT_EQ(browser->GetTilePanel()->GetChildCount(), 0u);
	Key(27);
	EXPECT_EQ(Top(), base);

	// Closed with files and tiles pending.
	Open();
	browser->loadDirectory(Saves(), "");
	for (int i = 0; i < 5000 && browser->Scanning(); i++)
	{
		Frame();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	// With six files, the tick that ends the scan leaves five files and one tile pending. This one
	// makes it four and two, so both counts are above zero when the browser closes.
	Frame();
	EXPECT_GT(browser->GetPendingFileCount(), 0u);
	EXPECT_GT(browser->GetPendingTileCount(), 0u);
	Key(27);
	EXPECT_EQ(Top(), base);
}

TEST(LoadFilesTaskNames, OnlyTheLastDotStartsTheExtension)
{
	EXPECT_EQ(LoadFilesTask::DisplayName("/a/b/My.Save.vsc"), "My.Save");
	EXPECT_EQ(LoadFilesTask::DisplayName("plain.vsc"), "plain");
	// The dots belong to the folder and the file name has none, so nothing is cut off.
	EXPECT_EQ(LoadFilesTask::DisplayName("/dir.with.dots/name"), "name");
}
} // namespace
