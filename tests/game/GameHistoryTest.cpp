// Undo and redo positions and limits, stamps written and placed, the clipboard's copy, cut and
// paste, and the pause and author rules of placing, all through the game controller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "GameScreenFixture.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"

namespace
{
// Takes field states through undo, redo, stamps and the clipboard, using the controller for every
// step and counting particles to tell the states apart. A snapshot is taken before a change, so
// history holds past states and the present is added only when undoing starts. Stamps and
// clipboard copies both become the model's save to place, which PlaceSave then writes into the
// field. Settings, stamp list and authors live in the client, which outlasts a test, so SetUp
// clears them first.
class GameHistoryTest : public GameScreenFixture
{
protected:
	std::string saveDir;

	void SetUp() override
	{
		// The model writes its settings back into the client when it goes: start from the defaults.
		for (const char *group : {"Renderer", "Simulation", "Decoration"})
			Client::Ref().SetPref(group, Json::Value());
		GameScreenFixture::SetUp();
		char pattern[] = "/tmp/vellisand-history-XXXXXX";
		char *made = mkdtemp(pattern);
		ASSERT_NE(made, nullptr);
		saveDir = made;
		std::string dir = saveDir;
		SetSaveDirSource([dir] { return dir; });
		// The client outlives each test: start from an empty stamp list and author history.
		std::filesystem::create_directories(saveDir + "/Vellisand/stamps");
		// Must follow the folder's creation and the new source, or the client would go on listing
		// stamps from an earlier folder.
		Client::Ref().RescanStamps();
		Client::Ref().authors = Json::Value();
	}

	void TearDown() override
	{
		// The base goes first, so the controller is gone before the save folder it uses is
		// withdrawn and deleted.
		GameScreenFixture::TearDown();
		SetSaveDirSource(nullptr);
		Client::Ref().authors = Json::Value();
		std::error_code ignored;
		std::filesystem::remove_all(saveDir, ignored);
	}

	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }

	int Particles()
	{
		int count = 0;
		// Walks the whole array, because used slots need not be contiguous; type 0 marks a free
		// one.
		for (int i = 0; i < ParticleCapacity; i++)
			if (Sim()->parts[i].type)
				count++;
		return count;
	}

	// One undo step, then one more particle: after n strokes the field holds n particles.
	void Stroke()
	{
		controller->HistorySnapshot();
		// Counted before the particle is added, so each stroke gets its own place: the third has n
		// = 2 and goes to x = 24. After an undo the count falls and the freed place is used again.
		int n = Particles();
		ASSERT_GE(Sim()->create_part(-1, 20 + 2 * n, 20, PT_DUST), 0);
	}

	// The shown error's title and message; the dialog is dismissed.
	std::string ShownError()
	{
		// Gives an empty string when the top window is not an error message, so a missing dialog
		// shows up as a failed comparison.
		auto *message = dynamic_cast<ErrorMessage *>(engine.GetWindow());
		if (!message)
			return "";
		std::string text;
		for (unsigned i = 0; i < message->GetComponentCount(); i++)
			if (auto *label = dynamic_cast<ui::Label *>(message->GetComponent(i)))
				text += (text.empty() ? "" : " / ") + label->GetText();
		// Sent only after the labels are read, since the dialog may be gone once the key is
		// handled.
		engine.onKeyPress(13, 13, false, false, false); // dismissed
		return text;
	}

	// The field points that hold a particle.
	std::set<std::pair<int, int>> Occupied()
	{
		std::set<std::pair<int, int>> points;
		// Adding 0.5 before the cast rounds to the nearest point: 200.4 becomes 200 and 200.6
		// becomes 201.
		for (int i = 0; i < ParticleCapacity; i++)
			if (Sim()->parts[i].type)
				points.insert({int(Sim()->parts[i].x + 0.5f), int(Sim()->parts[i].y + 0.5f)});
		return points;
	}
};

TEST_F(GameHistoryTest, SixStrokesUnderALimitOfFiveKeepFiveStepsAndLoseTheOldest)
{
	// The six snapshots hold 0 to 5 particles. With room for five, the state with 0 is dropped,
	// leaving 1 to 5 in history and 6 as the present.
	ASSERT_EQ(Model()->GetUndoHistoryLimit(), 5u);
	for (int i = 0; i < 6; i++)
		Stroke();
	EXPECT_EQ(Model()->GetHistory().size(), 5u);
	EXPECT_EQ(Model()->GetHistoryPosition(), 5u);

	// Each undo goes one state back; at the oldest kept state it stays there.
	const int expected[] = {5, 4, 3, 2, 1, 1};
	for (int count : expected)
	{
		// The first undo goes from 6 to 5 and the fifth reaches 1; the sixth has nothing older and
		// restores 1 again.
		controller->HistoryRestore();
		EXPECT_EQ(Particles(), count);
	}
	EXPECT_EQ(Model()->GetHistoryPosition(), 0u);

	// Redo walks forward again and ends at the state before the first undo.
	for (int count : {2, 3, 4, 5, 6, 6})
	{
		// From the state with 1 particle, four redos give 2 to 5. The fifth returns the 6 that was
		// put aside at the first undo, and one more changes nothing.
		controller->HistoryForward();
		EXPECT_EQ(Particles(), count);
	}
	EXPECT_EQ(Model()->GetHistoryPosition(), 5u);
}

TEST_F(GameHistoryTest, ANewStrokeAfterUndoingDropsTheUndoneStatesAndTheRedo)
{
	for (int i = 0; i < 4; i++)
		Stroke();
	// Four strokes stored 0, 1, 2 and 3 with 4 as the present, so two undos restore 3 and then 2
	// and leave the position at 2.
	controller->HistoryRestore();
	controller->HistoryRestore();
	ASSERT_EQ(Particles(), 2);
	ASSERT_EQ(Model()->GetHistoryPosition(), 2u);

	// The snapshot of 2 particles replaces the stored 2 and 3, so history is 0, 1, 2 and the
	// position is at its end.
	Stroke();
	EXPECT_EQ(Model()->GetHistory().size(), 3u);
	EXPECT_EQ(Model()->GetHistoryPosition(), 3u);
	EXPECT_EQ(Model()->GetRedoHistory(), nullptr);
	controller->HistoryForward();
	EXPECT_EQ(Particles(), 3) << "nothing to redo";
	controller->HistoryRestore();
	EXPECT_EQ(Particles(), 2);
	Model()->SetUndoHistoryLimit(5);
}

TEST_F(GameHistoryTest, WithOneStepUndoAtTheStartRestoresItAndRedoReturnsThePresent)
{
	Stroke();
	// The only stored state is the empty field. Restoring it twice is harmless, and the single
	// redo still returns to the present.
	controller->HistoryRestore();
	EXPECT_EQ(Particles(), 0);
	controller->HistoryRestore();
	EXPECT_EQ(Particles(), 0);
	EXPECT_EQ(Model()->GetHistoryPosition(), 0u);
	controller->HistoryForward();
	EXPECT_EQ(Particles(), 1);
	EXPECT_EQ(Model()->GetHistoryPosition(), 1u);
}

TEST_F(GameHistoryTest, UndoAndRedoWithoutAnyStepChangeNothing)
{
	ASSERT_GE(Sim()->create_part(-1, 50, 50, PT_DUST), 0);
	// With an empty history both calls must leave the particle and the position untouched.
	controller->HistoryRestore();
	controller->HistoryForward();
	EXPECT_EQ(Particles(), 1);
	EXPECT_EQ(Model()->GetHistoryPosition(), 0u);
}

TEST_F(GameHistoryTest, ALimitOfZeroKeepsOnlyTheNewestStep)
{
	// Zero behaves like a limit of one: the newest snapshot is still kept. The third stroke stored
	// 2 particles, so undo gives 2.
	Model()->SetUndoHistoryLimit(0);
	for (int i = 0; i < 3; i++)
	{
		Stroke();
		EXPECT_EQ(Model()->GetHistory().size(), 1u);
		EXPECT_EQ(Model()->GetHistoryPosition(), 1u);
	}
	controller->HistoryRestore();
	EXPECT_EQ(Particles(), 2);
	// Puts back the limit of five that the first test expects, because the model's settings are
	// written to the client.
	Model()->SetUndoHistoryLimit(5);
}

TEST_F(GameHistoryTest, TheAuthorHistoryFollowsUndoAndRedo)
{
	Json::Value first(Json::objectValue);
	first["username"] = "first";
	Client::Ref().authors = first;
	// The snapshot keeps the authors together with the field. The second record is never
	// snapshotted here, so redo can return it only if undo put the present authors aside.
	controller->HistorySnapshot();
	Json::Value second(Json::objectValue);
	second["username"] = "second";
	Client::Ref().authors = second;

	controller->HistoryRestore();
	EXPECT_EQ(Client::Ref().authors["username"].asString(), "first");
	controller->HistoryForward();
	EXPECT_EQ(Client::Ref().authors["username"].asString(), "second");
}

TEST_F(GameHistoryTest, AStampIsListedFirstAndPlacesRotated)
{
	// A horizontal bar of 16 particles inside one row of four cells.
	for (int x = 100; x < 116; x++)
		ASSERT_GE(Sim()->create_part(-1, x, 101, PT_DUST), 0);
	std::string name = controller->StampRegion(ui::Point(100, 100), ui::Point(115, 103), true);
	ASSERT_FALSE(name.empty());
	EXPECT_EQ(Client::Ref().GetStamps(0, 1), std::vector<std::string>{name});
	EXPECT_EQ(Model()->GetHistory().size(), 0u) << "a stamp records no undo step";

	// Picks the stamp written just before, since the newest is listed first.
	ASSERT_TRUE(controller->LoadRecentStamp());
	GameSave *placing = Model()->GetPlaceSave();
	ASSERT_NE(placing, nullptr);
	EXPECT_TRUE(controller->GetView()->GetPlacingSave());
	// A quarter turn. A cell is 4 points wide, so the region is 4 cells by 1, and becomes 1 by 4.
	controller->TransformSave(m2d_new(0, 1, -1, 0));
	EXPECT_EQ(placing->blockWidth, 1);
	EXPECT_EQ(placing->blockHeight, 4);

	// Clears the original bar, so every point found later comes from placing.
	Sim()->clear_sim();
	controller->PlaceSave(ui::Point(300, 200), true);
	std::set<std::pair<int, int>> points = Occupied();
	// Sixteen distinct points mean that the rotation dropped no particle and merged none.
	ASSERT_EQ(points.size(), 16u);
	std::set<int> columns, rows;
	for (auto [x, y] : points)
	{
		columns.insert(x);
		rows.insert(y);
	}
	EXPECT_EQ(columns.size(), 1u) << "the bar stands upright";
	EXPECT_EQ(*rows.begin(), 200);
	EXPECT_EQ(*rows.rbegin(), 215);
	// The bar may stand in any column of its one cell, 300 to 303, while its rows are fixed at 200
	// to 215.
	EXPECT_GE(*columns.begin(), 300);
	EXPECT_LE(*columns.begin(), 303);
	EXPECT_EQ(Model()->GetHistory().size(), 1u) << "placing records one undo step";
}

TEST_F(GameHistoryTest, WithoutASaveDirectoryTheStampFailsWithAMessage)
{
	// Removes the folder set by SetUp, so writing the stamp has nowhere to go; the name comes back
	// empty.
	SetSaveDirSource(nullptr);
	ASSERT_GE(Sim()->create_part(-1, 100, 100, PT_DUST), 0);
	EXPECT_EQ(controller->StampRegion(ui::Point(96, 96), ui::Point(107, 107), true), "");
	EXPECT_EQ(ShownError(), "Could not create stamp / Error serializing save file");
	EXPECT_TRUE(Client::Ref().GetStamps(0, 1).empty());
}

TEST_F(GameHistoryTest, TheStampKeyWithoutStampsLoadsNothing)
{
	EXPECT_FALSE(controller->LoadRecentStamp());
	EXPECT_EQ(Model()->GetPlaceSave(), nullptr);
}

TEST_F(GameHistoryTest, AStampWhoseFileIsGoneShowsTheErrorAndPlacesNothing)
{
	ASSERT_GE(Sim()->create_part(-1, 100, 100, PT_DUST), 0);
	std::string name = controller->StampRegion(ui::Point(96, 96), ui::Point(107, 107), true);
	ASSERT_FALSE(name.empty());
	// Only the file is deleted and no rescan follows, so the client still lists the name.
	std::filesystem::remove(saveDir + "/Vellisand/stamps/" + name + ".stm");

	EXPECT_TRUE(controller->LoadRecentStamp()) << "a stamp is listed";
	EXPECT_EQ(Model()->GetPlaceSave(), nullptr);
	std::string shown = ShownError();
	// Only the start is compared, because the rest of the text tells the cause.
	EXPECT_EQ(shown.rfind("Error loading stamp", 0), 0u) << shown;
}

TEST_F(GameHistoryTest, AStampThatDidNotParseShowsItsLoadingError)
{
	// Allocated on the heap because LoadStampFile takes ownership, even when it refuses the
	// record.
	SaveFile *broken = new SaveFile("broken");
	broken->SetLoadingError("Unknown format");
	EXPECT_FALSE(controller->LoadStampFile(broken)); // frees the record
	EXPECT_EQ(ShownError(), "Error loading stamp / Unknown format");
	EXPECT_EQ(Model()->GetPlaceSave(), nullptr);
}

TEST_F(GameHistoryTest, PlacingPausesForAPausedStampAndNeverUnpauses)
{
	struct Case
	{
		bool stampPaused, gamePaused, expected;
	} cases[] = {
		{true, false, true},
		{false, true, true},
		{false, false, false},
	};
	for (const Case &c : cases)
	{
		GameSave stamp(2, 2);
		stamp.paused = c.stampPaused;
		controller->LoadStamp(&stamp);
		// The stamp is a local of this loop pass, so the model must not keep its address.
		ASSERT_NE(Model()->GetPlaceSave(), &stamp) << "the model keeps its own copy";
		// Set after loading and before placing, so each case starts from its own state and not
		// from the one left by the case before.
		Model()->SetPaused(c.gamePaused);
		controller->PlaceSave(ui::Point(40, 40), true);
		EXPECT_EQ(Model()->GetPaused(), c.expected) << c.stampPaused << c.gamePaused;
	}
}

TEST_F(GameHistoryTest, PlacingMergesTheSavesAuthors)
{
	GameSave stamp(2, 2);
	stamp.authors["username"] = "maker";
	stamp.authors["type"] = "save";
	controller->LoadStamp(&stamp);
	controller->PlaceSave(ui::Point(40, 40), true);
	// SetUp left the client's authors null, so this name can only have come from the placed save.
	EXPECT_EQ(Client::Ref().authors["username"].asString(), "maker");
}

TEST_F(GameHistoryTest, CopyKeepsTheFieldAndPasteCarriesItElsewhere)
{
	ASSERT_FALSE(controller->LoadClipboard()) << "nothing copied yet";
	for (int x = 100; x < 104; x++)
		ASSERT_GE(Sim()->create_part(-1, x, 100, PT_DUST), 0);
	// Pausing first lets the check below show that the copy records the paused state.
	Model()->SetPaused(true);
	controller->CopyRegion(ui::Point(100, 100), ui::Point(103, 103), true);
	GameSave *clipboard = Model()->GetClipboard();
	ASSERT_NE(clipboard, nullptr);
	EXPECT_EQ(clipboard->authors["type"].asString(), "clipboard");
	EXPECT_EQ(clipboard->authors["username"].asString(), "");
	EXPECT_TRUE(clipboard->authors["date"].isUInt64());
	EXPECT_TRUE(clipboard->paused);
	EXPECT_EQ(Particles(), 4);
	EXPECT_EQ(Model()->GetHistory().size(), 0u) << "a copy records no undo step";

	ASSERT_TRUE(controller->LoadClipboard());
	ASSERT_NE(Model()->GetPlaceSave(), nullptr);
	// Placing works on a separate object, which is why the clipboard can still be compared by
	// address at the end.
	EXPECT_NE(Model()->GetPlaceSave(), clipboard);
	controller->PlaceSave(ui::Point(200, 200), true);
	// The four originals plus four pasted ones.
	EXPECT_EQ(Particles(), 8);
	for (int x = 200; x < 204; x++)
		EXPECT_NE(Sim()->pmap[200][x], 0u) << x;
	EXPECT_EQ(Model()->GetClipboard(), clipboard) << "the clipboard survives placing";
}

TEST_F(GameHistoryTest, CutTakesTheAreaAwayAndPasteBringsItBack)
{
	for (int x = 100; x < 104; x++)
		ASSERT_GE(Sim()->create_part(-1, x, 100, PT_DUST), 0);
	ASSERT_GE(Sim()->create_part(-1, 150, 150, PT_DUST), 0);
	// Takes four of the five particles. Pasting at the same point brings the four back, for five
	// in all.
	controller->CutRegion(ui::Point(100, 100), ui::Point(103, 103), true);
	EXPECT_EQ(Particles(), 1) << "only the particle outside the area is left";
	EXPECT_EQ(Model()->GetHistory().size(), 0u) << "a cut records no undo step";

	ASSERT_TRUE(controller->LoadClipboard());
	controller->PlaceSave(ui::Point(100, 100), true);
	EXPECT_EQ(Particles(), 5);
	for (int x = 100; x < 104; x++)
		EXPECT_NE(Sim()->pmap[100][x], 0u) << x;
}

TEST_F(GameHistoryTest, MovingThePlacedSaveKeepsTheOffsetOfWholeCells)
{
	ASSERT_GE(Sim()->create_part(-1, 101, 101, PT_DUST), 0);
	controller->CopyRegion(ui::Point(100, 100), ui::Point(107, 107), true);
	ASSERT_TRUE(controller->LoadClipboard());
	GameSave *placing = Model()->GetPlaceSave();
	// The region is 8 points wide and the particle sits at 1 within it. Six moves bring it to 7,
	// still inside, so the frame stays. The seventh would put it at 8, outside, so the frame moves
	// by one cell of 4 and the particle sits at 4 within it.
	controller->TranslateSave(ui::Point(1, 0));
	EXPECT_EQ(Model()->GetPlaceSave(), placing) << "the same save is moved";
	ui::Point first = controller->GetView()->GetPlaceOffset();
	EXPECT_EQ(first, ui::Point(0, 0)) << "the particle moved inside the save's own area";
	for (int i = 0; i < 5; i++)
		controller->TranslateSave(ui::Point(1, 0));
	EXPECT_EQ(controller->GetView()->GetPlaceOffset(), ui::Point(0, 0));
	controller->TranslateSave(ui::Point(1, 0));
	EXPECT_EQ(controller->GetView()->GetPlaceOffset(), ui::Point(4, 0)) << "the save's own frame moved by one cell";
	EXPECT_TRUE(controller->GetView()->GetPlacingSave());
}
}
