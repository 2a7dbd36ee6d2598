// Save tiles: thumbnail sizes, the score glyphs and vote bars for a table of votes, the name
// cut to fit, what each click and menu item does, the thumbnail asked for on the first tick
// and arriving through Client::Tick, and a tile gone before its thumbnail arrives.
#include "TileTestSupport.h"

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/VideoBuffer.h"
#include "ui/ContextMenu.h"
#include "ui/SaveButton.h"

using ui::Point;

namespace
{

// Checks save tiles in two ways: free-standing tiles are asked for their layout values, while
// tiles placed in a window are driven with pointer events, frames and client ticks. The logging
// action turns each callback into a word in a shared log, and comparing the whole log also catches
// a callback that should not have run. Drawing is checked by clearing the frame, drawing one tile
// and reading pixels at computed places. Thumbnails need a fixed order: a frame makes the tile
// ask, and a later client tick hands over the result, so the pending state is checked between the
// two.
class LoggingAction : public ui::SaveButtonAction
{
	EventLog *log;

public:
	explicit LoggingAction(EventLog *log) : log(log) {}
	void ActionCallback(ui::SaveButton *) override { log->push_back("open"); }
	void AltActionCallback(ui::SaveButton *) override { log->push_back("history"); }
	void AltActionCallback2(ui::SaveButton *) override { log->push_back("author"); }
	void SelectedCallback(ui::SaveButton *tile) override
	{
		log->push_back(tile->GetSelectedState() ? "selected" : "deselected");
	}
};

// Returns a new record the caller must place in a tile. The constructor takes the author before
// the name, the reverse of this helper's parameters. The record is published because an
// unpublished one draws an extra sign, which would disturb pixel checks.
SaveInfo *Online(int id, int up, int down, std::string name = "Lamp", std::string author = "alice")
{
	SaveInfo *info = new SaveInfo(id, 0, 0, up, down, author, name);
	info->SetPublished(true);
	return info;
}

// Builds a string from glyph codes. The cast stores a code above 0x7F, such as 0xAF, as one byte,
// which is how the tile's glyph strings are compared.
std::string Bytes(std::initializer_list<int> values)
{
	std::string text;
	for (int v : values)
		text += (char)v;
	return text;
}

// The thumbnail's height is the tile's less 25, and its width follows the 612 x 384 shape: 96
// gives 71 rows and 71 x 612 / 384 = 113.2, cut to 113. A height of 25 leaves nothing, and 409
// gives the full field.
TEST(SaveButtonLayoutTest, TheThumbnailKeepsTheFieldShapeBelow25PixelsOfText)
{
	struct Case
	{
		int height;
		Point size;
	};
	for (Case c : {Case{96, Point(113, 71)}, Case{25, Point(0, 0)}, Case{121, Point(153, 96)}, Case{409, Point(612, 384)}})
	{
		// The cast picks the constructor for online saves; a bare nullptr would fit the one for
		// local files just as well.
		ui::SaveButton tile(Point(0, 0), Point(150, c.height), (SaveInfo *)nullptr);
		EXPECT_EQ(tile.GetThumbnailSize(), c.size) << c.height;
	}
}

// The score is up less down, each digit drawn as 0xAF plus the digit: 100 - 50 = 50 gives 0xB4,
// 0xAF, and 3 - 10 gives a plain minus and 0xB6. The box strings gain one middle glyph (0xBC or
// 0xAE) for each character after the first, the minus included. A side without votes has bar
// length -1 when the other side has some, yet 0 to 0 gives 0 for both.
TEST(SaveButtonLayoutTest, ScoresAndVoteBarsForATableOfVotes)
{
	struct Case
	{
		int up, down;
		std::string glyphs, fill, edge;
		int upBar, downBar;
	};
	const std::vector<Case> cases = {
		{0, 0, Bytes({0xAF}), Bytes({0xBB, 0xB9, 0xBA}), Bytes({0xAD, 0xAB, 0xAC}), 0, 0},
		{1, 0, Bytes({0xB0}), Bytes({0xBB, 0xB9, 0xBA}), Bytes({0xAD, 0xAB, 0xAC}), 3, -1},
		{4, 0, Bytes({0xB3}), Bytes({0xBB, 0xB9, 0xBA}), Bytes({0xAD, 0xAB, 0xAC}), 7, -1},
		{6, 1, Bytes({0xB4}), Bytes({0xBB, 0xB9, 0xBA}), Bytes({0xAD, 0xAB, 0xAC}), 15, 1},
		{7, 2, Bytes({0xB4}), Bytes({0xBB, 0xB9, 0xBA}), Bytes({0xAD, 0xAB, 0xAC}), 32, 8},
		{3, 10, "-" + Bytes({0xB6}), Bytes({0xBB, 0xBC, 0xB9, 0xBA}), Bytes({0xAD, 0xAE, 0xAB, 0xAC}), 8, 32},
		{100, 50, Bytes({0xAF + 5, 0xAF}), Bytes({0xBB, 0xBC, 0xB9, 0xBA}), Bytes({0xAD, 0xAE, 0xAB, 0xAC}), 32, 15},
		{1234, 0, Bytes({0xB0, 0xB1, 0xB2, 0xB3}), Bytes({0xBB, 0xBC, 0xBC, 0xBC, 0xB9, 0xBA}),
			Bytes({0xAD, 0xAE, 0xAE, 0xAE, 0xAB, 0xAC}), 32, -1},
	};
	for (const Case &c : cases)
	{
		ui::SaveButton tile(Point(0, 0), Point(150, 96), Online(1, c.up, c.down));
		std::string name = std::to_string(c.up) + "/" + std::to_string(c.down);
		EXPECT_EQ(tile.GetScoreGlyphs(), c.glyphs) << name;
		EXPECT_EQ(tile.GetScoreBoxFill(), c.fill) << name;
		EXPECT_EQ(tile.GetScoreBoxEdge(), c.edge) << name;
		EXPECT_EQ(tile.GetUpBarLength(), c.upBar) << name;
		EXPECT_EQ(tile.GetDownBarLength(), c.downBar) << name;
	}
}

// Both kinds of tile must cut the same name in the same way, so the local tile is compared with
// the online tile's result.
TEST(SaveButtonLayoutTest, ANameWiderThanTheTileIsCutAndEndsInDots)
{
	std::string name = "A very long save name that cannot possibly fit";
	ui::SaveButton tile(Point(0, 0), Point(100, 96), Online(1, 0, 0, name));
	std::string shown = tile.GetShownName();
	// An assertion rather than an expectation, because size() - 3 below would wrap around on a
	// shorter string.
	ASSERT_GE(shown.size(), 3u);
	EXPECT_EQ(shown.substr(shown.size() - 3), "...");
	std::string kept = shown.substr(0, shown.size() - 3);
	EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
	// Of the tile's 100 pixels 22 are held back, which leaves 78 for the kept part; the dots are
	// not counted in that width.
	EXPECT_LE(Graphics::textwidth(kept.c_str()), 100 - 22);
	// The cut is also as late as possible: the kept length equals the number of characters that
	// textwidthx fits into 78 pixels.
	EXPECT_EQ(kept.size(), (size_t)Graphics::textwidthx(name.c_str(), 78));

	ui::SaveButton fits(Point(0, 0), Point(100, 96), Online(1, 0, 0, "Lamp"));
	EXPECT_EQ(fits.GetShownName(), "Lamp");
	SaveFile *file = new SaveFile("saves/x.vsf");
	file->SetDisplayName(name);
	ui::SaveButton local(Point(0, 0), Point(100, 96), file);
	EXPECT_EQ(local.GetShownName(), shown);
	EXPECT_EQ(local.GetScoreGlyphs(), "");
}

// The argument of AddContextMenu selects the item set: 0 for online saves, 1 for local files, and
// 2 leaves the tile without a menu.
TEST(SaveButtonLayoutTest, TheMenusHoldTheirItems)
{
	// Flattens a menu to "ID text" lines, with " off" added to a disabled item, so one comparison
	// covers order, IDs, labels and enabled state.
	auto texts = [](ui::SaveButton &tile) {
		std::vector<std::string> items;
		for (const ui::ContextMenuItem &item : tile.menu->GetItems())
			items.push_back(std::to_string(item.ID) + " " + item.Text + (item.Enabled ? "" : " off"));
		return items;
	};
	ui::SaveButton online(Point(0, 0), Point(150, 96), Online(1, 0, 0));
	online.AddContextMenu(0);
	// Stops the test here on a null menu, which the lambda would dereference.
	ASSERT_NE(online.menu, nullptr);
	EXPECT_EQ(texts(online), std::vector<std::string>({"0 Open", "1 Select", "2 View History", "3 More by this user"}));
	ui::SaveButton local(Point(0, 0), Point(150, 96), new SaveFile("x.vsf"));
	local.AddContextMenu(1);
	// The IDs are not positions: Rename is the second item but has ID 2.
	EXPECT_EQ(texts(local), std::vector<std::string>({"0 Open", "2 Rename", "3 Delete"}));
	ui::SaveButton none(Point(0, 0), Point(150, 96), new SaveFile("x.vsf"));
	none.AddContextMenu(2);
	EXPECT_EQ(none.menu, nullptr);
}

// Tiles in a full-screen window, clicked through the engine.
class SaveButtonTest : public TileWindowTest
{
protected:
	// The tiles' actions hold a pointer to this log, so it must outlive any callback.
	EventLog log;

	// A tile at (100, 100), 150 x 96.
	ui::SaveButton *Add(ui::SaveButton *tile)
	{
		tile->SetActionCallback(new LoggingAction(&log));
		window->AddComponent(tile);
		return tile;
	}
	ui::SaveButton *AddOnline(int id = 1) { return Add(new ui::SaveButton(Point(100, 100), Point(150, 96), Online(id, 2, 1))); }
	// A fresh frame with only the tile on it, where the tile sits.
	void Redraw(ui::SaveButton *tile)
	{
		graphics->Clear();
		tile->Draw(tile->Position);
	}
	// Tile coordinates to frame coordinates.
	void MoveOnTile(int x, int y) { Move(100 + x, 100 + y); }
	void PressOnTile(int x, int y, unsigned button) { Press(100 + x, 100 + y, button); }
	void ReleaseOnTile(int x, int y, unsigned button) { Release(100 + x, 100 + y, button); }
	// Sends a full click. The pointer first moves onto the tile and then by one more pixel, so the
	// tile has seen it arrive before the button goes down.
	void ClickOnTile(int x, int y, unsigned button = 1)
	{
		MoveOnTile(x - 1, y);
		MoveOnTile(x, y);
		PressOnTile(x, y, button);
		ReleaseOnTile(x, y, button);
	}
};

TEST_F(SaveButtonTest, AClickOnTheThumbnailOpensTheTile)
{
	AddOnline();
	ClickOnTile(70, 40);
	EXPECT_EQ(log, EventLog({"open"}));
}

// Selection happens on the press of button 2, before any release. The later release uses button 1
// at another spot and still opens, so opening asks for an earlier press on the tile but not for
// the same button or place.
TEST_F(SaveButtonTest, AMiddleClickSelectsAtOnceAndALeftReleaseElsewhereOpens)
{
	ui::SaveButton *tile = AddOnline();
	tile->SetSelectionEnabled(true);
	MoveOnTile(40, 40);
	PressOnTile(40, 40, 2);
	EXPECT_TRUE(tile->GetSelectedState());
	EXPECT_EQ(log, EventLog({"selected"}));
	MoveOnTile(80, 50);
	ReleaseOnTile(80, 50, 1);
	EXPECT_EQ(log, EventLog({"selected", "open"}));
}

// Selection is left disabled here. The release of button 2 must not open the tile either, hence
// the empty log.
TEST_F(SaveButtonTest, AMiddleClickOnATileThatCannotBeSelectedChangesNothing)
{
	ui::SaveButton *tile = AddOnline();
	ClickOnTile(40, 40, 2);
	EXPECT_FALSE(tile->GetSelectedState());
	EXPECT_TRUE(log.empty());
}

// The box covers tile x 130 to 143 and y 6 to 19 on a 150 wide tile. The first click hits its
// middle at (137, 13), the second its top left corner at (130, 6), which must still count as
// inside.
TEST_F(SaveButtonTest, TheTickBoxFlipsTheSelectionOfASelectableTileOnly)
{
	ui::SaveButton *tile = AddOnline();
	tile->SetSelectionEnabled(true);
	ClickOnTile(150 - 13, 13);
	EXPECT_TRUE(tile->GetSelectedState());
	ClickOnTile(150 - 20, 6);
	EXPECT_FALSE(tile->GetSelectedState());
	EXPECT_EQ(log, EventLog({"selected", "deselected"}));

	// Not selectable: the release falls through and opens the tile it was pressed on.
	log.clear();
	tile->SetSelectionEnabled(false);
	// At x 137 the click is right of the thumbnail, which ends near x 128, so the tile opens from
	// outside its picture too.
	ClickOnTile(150 - 13, 13);
	EXPECT_FALSE(tile->GetSelectedState());
	EXPECT_EQ(log, EventLog({"open"}));
}

TEST_F(SaveButtonTest, AReleaseWithoutAPressOnTheTileDoesNothing)
{
	AddOnline();
	MoveOnTile(40, 40);
	ReleaseOnTile(40, 40, 1);
	EXPECT_TRUE(log.empty());
}

// The spots are measured from the tile's bottom edge: the author line is hit at y 91 and the
// history spot at y 72.
TEST_F(SaveButtonTest, TheAuthorLineAndTheHistorySpotHaveTheirOwnActions)
{
	ui::SaveButton *tile = AddOnline();
	ClickOnTile(70, 96 - 5);
	EXPECT_EQ(log, EventLog({"author"}));
	log.clear();
	// The history spot counts only while the score is shown.
	ClickOnTile(4, 96 - 24);
	EXPECT_EQ(log, EventLog({"open"}));
	log.clear();
	tile->SetVotesShown(true);
	ClickOnTile(4, 96 - 24);
	EXPECT_EQ(log, EventLog({"history"}));
	log.clear();
	// Five pixels further right, at x 9, the same row no longer belongs to the history spot and
	// the click opens the save.
	ClickOnTile(9, 96 - 24);
	EXPECT_EQ(log, EventLog({"open"}));
}

// Runs the items by ID without showing the menu. Item 1 toggles, and its label must name what the
// next use will do.
TEST_F(SaveButtonTest, MenuItemsRunTheirActionsAndSelectRelabelsItself)
{
	ui::SaveButton *tile = AddOnline();
	tile->AddContextMenu(0);
	tile->SetSelectionEnabled(true);
	tile->OnContextMenuAction(1);
	EXPECT_TRUE(tile->GetSelectedState());
	EXPECT_EQ(tile->menu->GetItems()[1].Text, "Deselect");
	tile->OnContextMenuAction(1);
	EXPECT_EQ(tile->menu->GetItems()[1].Text, "Select");
	// ID 4 belongs to no item and must leave no entry in the log, so four calls add just three
	// words.
	for (int item : {0, 2, 3, 4})
		tile->OnContextMenuAction(item);
	EXPECT_EQ(log, EventLog({"selected", "deselected", "open", "history", "author"}));
}

// Without a menu the right click must leave the tile's window on top; with one, the menu itself
// becomes the engine's current window. Neither click may run an action.
TEST_F(SaveButtonTest, ARightClickShowsTheMenuWhenThereIsOne)
{
	ui::SaveButton *tile = AddOnline();
	ClickOnTile(40, 40, 3);
	EXPECT_EQ(engine.GetWindow(), window);
	tile->AddContextMenu(0);
	ClickOnTile(40, 40, 3);
	EXPECT_EQ(engine.GetWindow(), (ui::Window *)tile->menu);
	EXPECT_TRUE(log.empty());
}

TEST_F(SaveButtonTest, AnOnlineThumbnailIsAskedForOnceAndArrivesThroughTheClientTick)
{
	ui::SaveButton *tile = AddOnline(1234);
	// The version must be set before the first frame, since it becomes part of the requested name:
	// /1234_7_small.vli. Records whose version is not set here ask for names such as
	// /77_small.vli.
	tile->GetInfoRecord()->SetVersion(7);
	EXPECT_FALSE(tile->GetThumbPending());
	Frame();
	EXPECT_TRUE(tile->GetThumbPending());
	// Results wait for the client's tick.
	std::this_thread::sleep_for(std::chrono::milliseconds(200));
	// After the sleep the download has had time to finish, so a thumbnail still missing after this
	// frame shows that frames alone do not deliver it.
	Frame();
	EXPECT_EQ(tile->GetThumbnail(), nullptr);
	ASSERT_TRUE(TickClientUntil([&] { return tile->GetThumbnail() != nullptr; }));
	EXPECT_FALSE(tile->GetThumbPending());
	EXPECT_EQ(images.Targets(), std::vector<std::string>({"/1234_7_small.vli"}));
	// Fitted into 113 x 71, keeping its square shape.
	const VideoBuffer *thumb = tile->GetThumbnail();
	EXPECT_LE(thumb->width, 113);
	EXPECT_LE(thumb->height, 71);

	Frame();
	Frame();
	Settle();
	// The pending flag is already false again, so it is the thumbnail held by the tile that must
	// prevent a second request.
	EXPECT_EQ(images.Targets().size(), 1u);
	// Drawn left of the middle to leave room for the vote bars.
	graphics->Clear();
	tile->Draw(Point(100, 100));
	// One pixel inside the frame's corner: x is 100 + 18 - 3 + 1 = 116 and y is 100 + 2 + 1 = 103.
	EXPECT_EQ(At(100 + (150 - 113) / 2 - 3 + 1, 100 + (96 - 21 - 71) / 2 + 1), ImageServer::Colour);
}

// A local tile gets its picture from the save it holds, through the same pending state and client
// tick as a download, but without a request to the image server. A file with a loading error and
// no save must never become pending.
TEST_F(SaveButtonTest, ALocalTileRendersItsSaveAndAFileWithoutOneShowsAnError)
{
	SaveFile *file = new SaveFile("saves/box.vsf");
	file->SetDisplayName("box");
	file->SetGameSave(new GameSave(153, 96));
	ui::SaveButton *tile = Add(new ui::SaveButton(Point(100, 100), Point(150, 96), file));
	Frame();
	EXPECT_TRUE(tile->GetThumbPending());
	ASSERT_TRUE(TickClientUntil([&] { return tile->GetThumbnail() != nullptr; }));
	EXPECT_TRUE(images.Targets().empty());

	SaveFile *broken = new SaveFile("saves/broken.vsf");
	broken->SetLoadingError("corrupt");
	ui::SaveButton *bad = Add(new ui::SaveButton(Point(300, 100), Point(150, 96), broken));
	Frame();
	EXPECT_FALSE(bad->GetThumbPending());
	graphics->Clear();
	bad->Draw(Point(300, 100));
	// Searches ten rows at the message's centred place for its grey. One matching pixel is enough,
	// so the test does not depend on the exact shape of the letters.
	int grey = 0, width = Graphics::textwidth("Error loading save");
	for (int y = 100 + (96 - 28) / 2; y < 100 + (96 - 28) / 2 + 10; y++)
		for (int x = 300 + (150 - width) / 2; x <= 300 + (150 + width) / 2; x++)
			grey += At(x, y) == 0xB4B4B4;
	EXPECT_GT(grey, 0);
}

// The save already held takes precedence over the ID: the thumbnail arrives and fits its bounds
// while the server sees no request.
TEST_F(SaveButtonTest, AnOnlineTileHoldingItsSaveRendersItInsteadOfDownloading)
{
	SaveInfo *info = Online(55, 0, 0);
	info->SetGameSave(new GameSave(153, 96));
	ui::SaveButton *tile = Add(new ui::SaveButton(Point(100, 100), Point(150, 96), info));
	Frame();
	EXPECT_TRUE(tile->GetThumbPending());
	ASSERT_TRUE(TickClientUntil([&] { return tile->GetThumbnail() != nullptr; }));
	EXPECT_LE(tile->GetThumbnail()->width, 113);
	EXPECT_LE(tile->GetThumbnail()->height, 71);
	EXPECT_TRUE(images.Targets().empty());
}

TEST_F(SaveButtonTest, AFailedThumbnailLeavesTheFrameEmptyAndIsNeverAskedAgain)
{
	images.failing = true;
	ui::SaveButton *tile = AddOnline(77);
	Frame();
	// Waits until the server has really been asked; without this the later count of one could be
	// read too early.
	ASSERT_TRUE(TickClientUntil([&] { return images.Targets().size() == 1; }));
	Settle();
	for (int i = 0; i < 3; i++)
		Frame();
	Settle();
	// A failure leaves the flag set, and this is the state in which the three further frames made
	// no new request.
	EXPECT_TRUE(tile->GetThumbPending());
	EXPECT_EQ(tile->GetThumbnail(), nullptr);
	EXPECT_EQ(images.Targets(), std::vector<std::string>({"/77_small.vli"}));
	graphics->Clear();
	tile->Draw(Point(100, 100));
	EXPECT_EQ(At(100 + 75, 100 + 35), 0u);
}

// A null record and an ID of 0 both mean there is nothing to ask for. Several frames run because
// the first one is not the only chance to ask.
TEST_F(SaveButtonTest, ATileWithoutARecordOrIdNeverAsksForAThumbnail)
{
	ui::SaveButton *blank = Add(new ui::SaveButton(Point(100, 100), Point(150, 96), (SaveInfo *)nullptr));
	ui::SaveButton *noID = Add(new ui::SaveButton(Point(300, 100), Point(150, 96), Online(0, 0, 0)));
	for (int i = 0; i < 3; i++)
		Frame();
	Settle();
	EXPECT_FALSE(blank->GetThumbPending());
	EXPECT_FALSE(noID->GetThumbPending());
	EXPECT_TRUE(images.Targets().empty());
}

TEST_F(SaveButtonTest, ATileGoneBeforeItsThumbnailArrivesReceivesNothing)
{
	ui::SaveButton *tile = AddOnline(99);
	Frame();
	ASSERT_TRUE(tile->GetThumbPending());
	// The tile is taken out of the window before it is deleted, so the window keeps no pointer to
	// it in later frames.
	window->RemoveComponent(tile);
	delete tile;
	// The broker frees the image it can no longer deliver.
	Settle();
	EXPECT_EQ(images.Targets(), std::vector<std::string>({"/99_small.vli"}));
}

// With 7 votes up and 2 down the lengths are 32 and 8: green fills rows 106 to 137 and red rows
// 138 to 145. The checks sit on both sides of each end, and column 232 shows that the bars are
// three pixels wide.
TEST_F(SaveButtonTest, TheVoteBarsGrowFromTheMiddleLine)
{
	ui::SaveButton tile(Point(100, 100), Point(150, 96), Online(1, 7, 2));
	graphics->Clear();
	tile.Draw(Point(100, 100));
	// The bars' column is 2 left of the thumbnail's right edge, 231; the middle line is y 138.
	const pixel green = 0x39BB39, red = 0xBB3939;
	EXPECT_NE(At(229, 105), green);
	EXPECT_EQ(At(229, 106), green);
	EXPECT_EQ(At(231, 137), green);
	EXPECT_EQ(At(229, 138), red);
	EXPECT_EQ(At(231, 145), red);
	EXPECT_NE(At(229, 146), red);
	EXPECT_NE(At(232, 120), green);
}

// The thumbnail's frame: at (X + (W - tw) / 2 - 3, Y + (H - 21 - th) / 2) on an online tile.
TEST_F(SaveButtonTest, TheFrameLightsUpWhileThePointerIsOverTheTile)
{
	ui::SaveButton *tile = AddOnline();
	// Works out to the corner (115, 102).
	const int frameX = 100 + (150 - 113) / 2 - 3, frameY = 100 + (96 - 21 - 71) / 2;
	Redraw(tile);
	EXPECT_EQ(At(frameX, frameY), 0xB4B4B4u);
	MoveOnTile(40, 40);
	Redraw(tile);
	EXPECT_EQ(At(frameX, frameY), 0xD2E6FFu);
	Move(10, 10);
	Redraw(tile);
	EXPECT_EQ(At(frameX, frameY), 0xB4B4B4u);
}

// On a 150 wide tile the box would start at x 230, among the bars' columns 229 to 231. With 200 it
// starts at 280, and the pixels read belong to the box alone.
TEST_F(SaveButtonTest, ASelectableTileShowsItsTickBoxWhileHoveredAndIsTintedWhenSelected)
{
	// Wide enough that the box clears the vote bars.
	ui::SaveButton *tile = Add(new ui::SaveButton(Point(100, 100), Point(200, 96), Online(1, 2, 1)));
	// Blends the tint over one black pixel in a separate frame, so the expected colour comes from
	// the same drawing code and not from a rounded hand calculation.
	Graphics tint;
	tint.fillrect(0, 0, 1, 1, 100, 170, 255, 100);
	const pixel tinted = tint.frame[0];
	// The box's corner (X + W - 20, Y + 6), its cleared inside, the mark (X + W - 18, Y + 8).
	MoveOnTile(40, 40);
	Redraw(tile);
	EXPECT_EQ(At(280, 106), 0u) << "no box on a tile that cannot be selected";

	tile->SetSelectionEnabled(true);
	Redraw(tile);
	EXPECT_EQ(At(280, 106), 0xFFFFFFu);
	// The opposite corner, 13 pixels on each axis from the first, fixes the box's size at 14 x 14.
	EXPECT_EQ(At(293, 119), 0xFFFFFFu);
	EXPECT_EQ(At(281, 107), 0u);
	EXPECT_EQ(At(282, 108), 0u);
	EXPECT_EQ(At(101, 101), 0u);

	tile->SetSelectedState(true);
	Redraw(tile);
	// The mark is 10 x 10, from (282, 108) to (291, 117), with an empty ring one pixel wide
	// between it and the box's outline.
	EXPECT_EQ(At(281, 107), 0u);
	EXPECT_EQ(At(282, 108), 0xFFFFFFu);
	EXPECT_EQ(At(291, 117), 0xFFFFFFu);
	EXPECT_EQ(At(292, 118), 0u);
	EXPECT_EQ(At(101, 101), tinted);

	// Selected but no longer hovered: the tint stays, the box goes.
	Move(10, 10);
	Redraw(tile);
	EXPECT_EQ(At(101, 101), tinted);
	EXPECT_EQ(At(282, 108), tinted);
}

TEST_F(SaveButtonTest, AnUnpublishedSaveCarriesItsSign)
{
	// Counts pixels that are neither black nor white at the tile's top left corner, starting two
	// rows above it. The area ends at x 111, before the thumbnail's grey frame at x 115, so the
	// frame cannot add to the count.
	auto signPixels = [&](SaveInfo *info) {
		ui::SaveButton tile(Point(100, 100), Point(150, 96), info);
		graphics->Clear();
		tile.Draw(Point(100, 100));
		int count = 0;
		for (int y = 98; y < 112; y++)
			for (int x = 100; x < 112; x++)
			{
				pixel p = At(x, y);
				count += p != 0 && p != 0xFFFFFFu;
			}
		return count;
	};
	SaveInfo *hidden = Online(1, 0, 0);
	hidden->SetPublished(false);
	EXPECT_GT(signPixels(hidden), 0);
	EXPECT_EQ(signPixels(Online(1, 0, 0)), 0);
}

}
