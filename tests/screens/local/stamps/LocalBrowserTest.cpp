// The stamps browser over a temporary stamp store: paging twenty at a time, selection and the
// Delete button, the background deletion with its statuses and progress, the rescan, opening
// a stamp with and without ctrl, Escape, and the page box.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "screens/ScreensTestSupport.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserModel.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "screens/local/stamps/RemoveSavesTask.h"
#include "ui/ControllerCallback.h"
#include "ui/SaveButton.h"
#include "ui/TaskWindow.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{
// The tests fill a temporary stamp store, open the stamps browser on it and compare its model, its
// view and the store after each action. Stamps must be added before opening, because the browser
// lists the store as it is then. Paging and selecting act at once, whereas opening a stamp waits
// for the next tick and a deletion runs on a worker behind a task window, so these need frames.
// The fixture owns the controller and keeps it after the browser has closed, so the chosen stamp
// and the exit flag can still be read.
class LocalBrowserTest : public UiTest
{
protected:
	TempSaveDir folder;
	RecordingWindow *base = nullptr;
	std::unique_ptr<LocalBrowserController> browser;
	int exits = 0;
	std::vector<std::string> ids; // newest first, as the store lists them

	std::string StampFolder() const { return folder.path + "/Vellisand/stamps"; }

	void SetUp() override
	{
		UiTest::SetUp();
		// An empty stamps folder, rescanned, empties the store the client already holds.
		std::filesystem::create_directories(StampFolder());
		Client::Ref().RescanStamps();
		base = new RecordingWindow(ui::Point(0, 0), ui::Point(629, 424));
		engine.ShowWindow(base);
	}
	void TearDown() override
	{
		// Takes down whatever still lies above the browser, such as a question left by a failed
		// test. The pointer is fetched first because CloseWindow changes which window is on top,
		// and the window is then deleted here by hand.
		while (engine.GetWindow() && engine.GetWindow() != base && engine.GetWindow() != View())
		{
			ui::Window *left = engine.GetWindow();
			engine.CloseWindow();
			delete left;
		}
		// Goes before the base window: freeing the controller also takes its windows off the
		// stack, so the CloseWindow that follows removes the base.
		browser.reset();
		engine.CloseWindow();
		delete base;
		Client::Ref().RescanStamps();
		StopThumbnailWorker();
		UiTest::TearDown();
	}

	void AddStamps(int count)
	{
		GameSave save(4, 4);
		// Each new id goes to the front, so ids[0] is the stamp added last. One save is stored
		// several times, and the stamps differ by their ids.
		for (int i = 0; i < count; i++)
			ids.insert(ids.begin(), Client::Ref().AddStamp(&save));
	}

	void Open()
	{
		browser = std::make_unique<LocalBrowserController>(new CountingCallback(&exits));
		// Creating the controller does not show its view, so the test does that itself.
		engine.ShowWindow(browser->GetView());
	}

	// Null before Open, which lets TearDown run even when a test never opened the browser.
	LocalBrowserView *View() const { return browser ? browser->GetView() : nullptr; }
	const std::vector<ui::SaveButton *> &Tiles() const { return View()->GetTiles(); }

	std::vector<std::string> TileNames() const
	{
		std::vector<std::string> names;
		for (ui::SaveButton *tile : Tiles())
			names.push_back(tile->GetFileRecord()->GetDisplayName());
		return names;
	}

	// The middle of a tile, in frame coordinates (the browser covers the frame from 0, 0).
	ui::Point Middle(int index) const
	{
		ui::SaveButton *tile = Tiles()[index];
		// A third of the way down keeps the point on the picture. The first tile, at (2, 52) and
		// 121 by 85, gives (62, 80).
		return tile->Position + ui::Point(tile->Size.X / 2, tile->Size.Y / 3);
	}
	// Button 2 toggles the tile's selection, while a click with the left button opens the stamp.
	void MiddleClick(int index) { Click(Middle(index).X, Middle(index).Y, 2); }

	bool PageControlsShown() const
	{
		return View()->GetPageBox()->Visible && View()->GetPageLabel()->Visible && View()->GetPageCountLabel()->Visible;
	}

	// Frames until the top window is the browser again (a task window closes itself).
	bool FramesUntilBrowserOnTop()
	{
		// Gives up after 5000 rounds, so a deletion that never ends fails the test instead of
		// hanging it.
		for (int i = 0; i < 5000 && engine.GetWindow() != View(); i++)
		{
			Frame();
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		return engine.GetWindow() == View();
	}
};

TEST_F(LocalBrowserTest, WithoutStampsThereIsOnePageAndNoControls)
{
	Open();
	// An empty store still counts as one page, so the page number has a valid value of 1.
	EXPECT_EQ(browser->GetModel()->GetPageCount(), 1);
	EXPECT_TRUE(Tiles().empty());
	EXPECT_FALSE(View()->GetPageBox()->Visible);
	EXPECT_FALSE(View()->GetPageLabel()->Visible);
	EXPECT_FALSE(View()->GetPageCountLabel()->Visible);
	EXPECT_FALSE(View()->GetPrevButton()->Visible);
	EXPECT_FALSE(View()->GetNextButton()->Visible);
	EXPECT_FALSE(View()->GetDeleteButton()->Visible);
	EXPECT_EQ(View()->GetNextButton()->GetText(), "Next \x95");
	EXPECT_EQ(View()->GetPrevButton()->GetText(), "\x96 Prev");
}

TEST_F(LocalBrowserTest, TwentyOneStampsMakeTwoPagesOfTilesInFiveColumns)
{
	// One more than the twenty that fit on a page, which leaves the oldest stamp, ids[20], alone
	// on the second.
	AddStamps(21);
	Open();
	ASSERT_EQ(Tiles().size(), 20u);
	EXPECT_EQ(TileNames(), std::vector<std::string>(ids.begin(), ids.begin() + 20));
	EXPECT_EQ(Tiles()[0]->Position, ui::Point(2, 52));
	EXPECT_EQ(Tiles()[0]->Size, ui::Point(121, 85));
	// Columns are 125 apart and rows 89. Tile 6 is in column 1 of row 1, at (2 + 125, 52 + 89).
	// Tile 19 is in column 4 of row 3, at (2 + 500, 52 + 267).
	EXPECT_EQ(Tiles()[6]->Position, ui::Point(127, 141));
	EXPECT_EQ(Tiles()[19]->Position, ui::Point(502, 319));
	EXPECT_TRUE(Tiles()[0]->GetSelectionEnabled());

	EXPECT_FALSE(View()->GetPrevButton()->Visible);
	EXPECT_TRUE(View()->GetNextButton()->Visible);
	EXPECT_TRUE(PageControlsShown());
	EXPECT_EQ(View()->GetPageCountLabel()->GetText(), "of 2");
	EXPECT_EQ(View()->GetPageBox()->GetText(), "1");
	// The label and the box shift left by the width of the count text, so the expected places are
	// worked out from it and not fixed.
	int width = Graphics::textwidth("of 2");
	EXPECT_EQ(View()->GetPageLabel()->Position.X, 294 - width);
	EXPECT_EQ(View()->GetPageBox()->Position.X, 325 - width);
	EXPECT_EQ(View()->GetPageBox()->Size.X, width - 4);

	Click(600, 414);
	ASSERT_EQ(Tiles().size(), 1u);
	EXPECT_EQ(TileNames(), std::vector<std::string>({ids[20]}));
	EXPECT_TRUE(View()->GetPrevButton()->Visible);
	EXPECT_FALSE(View()->GetNextButton()->Visible);
	EXPECT_EQ(View()->GetPageBox()->GetText(), "2");

	// The wheel pages too: up goes back, down goes on, and neither passes the ends.
	engine.onMouseWheel(300, 30, 1);
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 1);
	engine.onMouseWheel(300, 30, 1);
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 1);
	// The first notch down leads from page 1 to 2; the second has nowhere to go and must leave it
	// at 2.
	engine.onMouseWheel(300, 30, -1);
	engine.onMouseWheel(300, 30, -1);
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 2);
	// Removing the old tiles ends the event's passing on; the next tick starts afresh.
	Frame();
	Click(20, 414);
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 1);
}

TEST_F(LocalBrowserTest, SelectingShowsDeleteInPlaceOfThePageBox)
{
	AddStamps(3);
	Open();
	MiddleClick(1);
	EXPECT_TRUE(Tiles()[1]->GetSelectedState());
	EXPECT_EQ(browser->GetModel()->GetSelected(), std::vector<std::string>({ids[1]}));
	EXPECT_TRUE(View()->GetDeleteButton()->Visible);
	EXPECT_FALSE(View()->GetPageBox()->Visible);
	EXPECT_FALSE(View()->GetPageLabel()->Visible);
	EXPECT_FALSE(View()->GetPageCountLabel()->Visible);

	// The tick box in the tile's corner selects as well.
	ui::SaveButton *third = Tiles()[2];
	// The box is 13 pixels in from the tile's right edge and 13 down from its top. A left click
	// there selects the stamp instead of opening it.
	Click(third->Position.X + third->Size.X - 13, third->Position.Y + 13);
	EXPECT_EQ(browser->GetModel()->GetSelected(), std::vector<std::string>({ids[1], ids[2]}));
	// Selecting again through the controller adds nothing.
	browser->Selected(ids[1], true);
	EXPECT_EQ(browser->GetModel()->GetSelected().size(), 2u);

	MiddleClick(1);
	MiddleClick(2);
	EXPECT_TRUE(browser->GetModel()->GetSelected().empty());
	EXPECT_FALSE(Tiles()[1]->GetSelectedState());
	EXPECT_FALSE(View()->GetDeleteButton()->Visible);
	EXPECT_TRUE(PageControlsShown());
}

TEST_F(LocalBrowserTest, DeletingAsksWithTheCountAndRunsInTheBackground)
{
	AddStamps(4);
	Open();
	MiddleClick(0);
	browser->RemoveSelected();
	EXPECT_EQ(TopTitle(), "Delete stamps");
	EXPECT_EQ(TopMessage(), std::vector<std::string>({"Are you sure you want to delete 1 stamp?"}));
	// Cancelling keeps the selection: the tile picked next is the second one, which is why the
	// later question speaks of 2 stamps.
	Key(27);
	EXPECT_EQ(engine.GetWindow(), View());
	EXPECT_EQ(Client::Ref().GetStampsCount(), 4);

	MiddleClick(2);
	Click(300, 414); // the Delete button
	ASSERT_EQ(TopTitle(), "Delete stamps");
	EXPECT_EQ(TopMessage(), std::vector<std::string>({"Are you sure you want to delete 2 stamps?"}));
	Key(13);
	auto *progress = dynamic_cast<TaskWindow *>(engine.GetWindow());
	ASSERT_NE(progress, nullptr);
	EXPECT_EQ(TopTitle(), "Removing stamps");
	ASSERT_TRUE(FramesUntilBrowserOnTop());

	EXPECT_EQ(Client::Ref().GetStamps(0, 10), std::vector<std::string>({ids[1], ids[3]}));
	EXPECT_FALSE(std::filesystem::exists(StampFolder() + "/" + ids[0] + ".stm"));
	EXPECT_FALSE(std::filesystem::exists(StampFolder() + "/" + ids[2] + ".stm"));
	// The index is the remaining ids written one after another, newest first, with a single zero
	// byte at the end.
	EXPECT_EQ(folder.Read("Vellisand/stamps/stamps.def"), ids[1] + ids[3] + std::string(1, '\0'));
	EXPECT_EQ(TileNames(), std::vector<std::string>({ids[1], ids[3]}));
	EXPECT_TRUE(browser->GetModel()->GetSelected().empty());
	EXPECT_FALSE(View()->GetDeleteButton()->Visible);
	EXPECT_TRUE(PageControlsShown());
}

// Records every status and progress the deletion reports, in order, on its worker.
using StampsRemoveTask = LocalBrowserController::RemoveSavesTask;

class RecordedRemoveSavesTask : public StampsRemoveTask
{
public:
	std::vector<std::string> reports;
	using StampsRemoveTask::RemoveSavesTask;
	// Waits here and not just in the base class: the worker calls the overrides below and appends
	// to the list, and both are gone by the time a base destructor runs.
	~RecordedRemoveSavesTask() override { Wait(); }

protected:
	void notifyStatus(std::string text) override
	{
		// Recorded first and then passed on, so the task's own status still works and can be
		// checked at the end.
		reports.push_back(text);
		StampsRemoveTask::notifyStatus(text);
	}
	void notifyProgress(int progress) override
	{
		reports.push_back(std::to_string(progress));
		StampsRemoveTask::notifyProgress(progress);
	}
};

TEST_F(LocalBrowserTest, TheDeletionReportsEachStampAndItsShareOfTheWork)
{
	AddStamps(3);
	RecordedRemoveSavesTask task({ids[0], ids[1], ids[2]}, nullptr);
	task.Start();
	for (int i = 0; i < 5000 && !task.GetDone(); i++)
	{
		task.Poll();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	ASSERT_TRUE(task.GetDone());
	EXPECT_TRUE(task.GetSuccess());
	// Each stamp gives its status before its progress. The shares are cut to whole numbers: 100 /
	// 3 = 33, 200 / 3 = 66, 300 / 3 = 100.
	EXPECT_EQ(task.reports, std::vector<std::string>({"Deleting stamp [" + ids[0] + "] ...", "33",
								"Deleting stamp [" + ids[1] + "] ...", "66",
								"Deleting stamp [" + ids[2] + "] ...", "100"}));
	EXPECT_EQ(task.GetProgress(), 100);
	EXPECT_EQ(task.GetStatus(), "Deleting stamp [" + ids[2] + "] ...");
	EXPECT_EQ(Client::Ref().GetStampsCount(), 0);
	EXPECT_EQ(folder.Read("Vellisand/stamps/stamps.def"), std::string(1, '\0'));
}

TEST_F(LocalBrowserTest, DeletingTheLastPageLeavesAnEmptyPageWithPrev)
{
	AddStamps(21);
	Open();
	browser->NextPage();
	// Paging has just replaced the tiles, so a tick has to pass before the middle click is handed
	// on to the new one.
	Frame();
	MiddleClick(0);
	// Starts the deletion straight away; RemoveSelected is the one that asks first.
	browser->removeSelectedC();
	ASSERT_TRUE(FramesUntilBrowserOnTop());
	// Twenty stamps now make a single page, yet the number stays at 2. The user sees an empty page
	// and goes back with Prev.
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 2);
	EXPECT_TRUE(Tiles().empty());
	EXPECT_FALSE(View()->GetPageBox()->Visible);
	EXPECT_TRUE(View()->GetPrevButton()->Visible);
	browser->PrevPage();
	EXPECT_EQ(Tiles().size(), 20u);
}

TEST_F(LocalBrowserTest, TheBrowserWaitsForARunningDeletionWhenItGoes)
{
	AddStamps(5);
	Open();
	for (int i = 0; i < 5; i++)
		MiddleClick(i);
	browser->removeSelectedC();
	ASSERT_NE(dynamic_cast<TaskWindow *>(engine.GetWindow()), nullptr);
	// Frees the controller while the task window is on top. That window has to go as well, leaving
	// the base window on top.
	browser.reset();
	EXPECT_EQ(engine.GetWindow(), base);
	// The stamps it reached are gone from the store; nothing else happens afterwards.
	for (int i = 0; i < 3; i++)
		Frame();
	EXPECT_EQ(engine.GetWindow(), base);
}

TEST_F(LocalBrowserTest, RescanListsStampFilesFoundInTheFolder)
{
	AddStamps(1);
	// A stamp file the index does not know of, as after a lost stamps.def.
	std::filesystem::copy_file(StampFolder() + "/" + ids[0] + ".stm", StampFolder() + "/00000001aa.stm");
	Open();
	// Opening reads the index and not the folder, so the copied file is not listed yet.
	EXPECT_EQ(TileNames(), std::vector<std::string>({ids[0]}));
	MiddleClick(0);

	Click(530, 414); // Rescan
	EXPECT_EQ(TopTitle(), "Rescan");
	EXPECT_EQ(TopMessage(), std::vector<std::string>(
	                            {"Rescanning the stamps folder can find stamps added to the stamps folder or recover "
	                             "stamps when the stamps.def file has been lost or damaged. However, be warned that "
	                             "this will mess up the current sorting order"}));
	Key(27);
	EXPECT_EQ(TileNames().size(), 1u);

	browser->RescanStamps();
	Key(13);
	EXPECT_EQ(engine.GetWindow(), View());
	std::vector<std::string> names = TileNames();
	// A rescan may change the order, so the names are sorted before they are compared.
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, std::vector<std::string>({"00000001aa", ids[0]}));
	// The selection is kept through a rescan.
	EXPECT_EQ(browser->GetModel()->GetSelected(), std::vector<std::string>({ids[0]}));
}

TEST_F(LocalBrowserTest, OpeningAStampClosesTheBrowserOnTheNextTick)
{
	AddStamps(2);
	Open();
	Click(Middle(1).X, Middle(1).Y);
	// The click alone does not close the browser; that is left to the next tick.
	EXPECT_EQ(engine.GetWindow(), View());
	Frame();
	EXPECT_EQ(engine.GetWindow(), base);
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(browser->HasExited);
	ASSERT_NE(browser->GetSave(), nullptr);
	EXPECT_EQ(browser->GetSave()->GetName(), ids[1]);
	EXPECT_NE(browser->GetSave()->GetGameSave(), nullptr);
	EXPECT_TRUE(browser->GetMoveToFront());
}

TEST_F(LocalBrowserTest, CtrlHeldWhileOpeningKeepsTheStampsPlace)
{
	AddStamps(1);
	Open();
	// Both 305 and 306 count as ctrl. Pressing either switches off moving the stamp to the front,
	// and releasing it switches that on again.
	engine.onKeyPress(305, 0, false, true, false);
	EXPECT_FALSE(browser->GetMoveToFront());
	engine.onKeyRelease(305, 0, false, false, false);
	EXPECT_TRUE(browser->GetMoveToFront());

	// Held down through the click and the tick that closes the browser, so the setting is still
	// off when the caller reads it.
	engine.onKeyPress(306, 0, false, true, false);
	Click(Middle(0).X, Middle(0).Y);
	Frame();
	EXPECT_EQ(exits, 1);
	ASSERT_NE(browser->GetSave(), nullptr);
	EXPECT_FALSE(browser->GetMoveToFront());
}

TEST_F(LocalBrowserTest, EscapeClosesWithNoStampAndStillReports)
{
	AddStamps(1);
	Open();
	Key(27);
	EXPECT_EQ(engine.GetWindow(), base);
	// The callback runs on Escape too, so whoever receives it must expect a null save.
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(browser->HasExited);
	EXPECT_EQ(browser->GetSave(), nullptr);
}

TEST_F(LocalBrowserTest, ThePageBoxKeepsItsNumberWithinThePages)
{
	AddStamps(21);
	Open();
	ui::Textbox *box = View()->GetPageBox();
	// Emptied so that the typed digit is the whole number. The click gives the box the focus that
	// typing needs.
	box->SetText("");
	engine.onMouseClick(box->Position.X + 2, 410, 1);
	engine.onMouseUnclick(box->Position.X + 2, 410, 1);
	ASSERT_TRUE(View()->IsFocused(box));
	Type("9");
	// There are two pages, so 9 is cut to 2 as it is typed, before the page itself changes.
	EXPECT_EQ(box->GetText(), "2");
	// The number is applied on the next tick.
	Frame();
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 2);
}
} // namespace
