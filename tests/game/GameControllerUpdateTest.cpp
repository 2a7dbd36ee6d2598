// The game controller's tick and field operations: the element the stick figures will carry,
// erasing the field, and reloading what is open.
#include <gtest/gtest.h>

#include <string>

#include "GameViewFixture.h"
#include "ParticleCount.h"
#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
// Checks what the controller does to the field on a tick, on erasing and on reloading. SetUp
// pauses the model, so particles stay where a test puts them and counts and pmap entries can be
// compared exactly. Erasing and reloading are measured by the length of the undo history before
// and after, as each must add exactly one step when it acts and none when it does not.
class GameControllerUpdateTest : public GameViewFixture
{
protected:
	void SetUp() override
	{
		GameViewFixture::SetUp();
		Model()->SetPaused(true);
	}

	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }

	int Count() { return gametest::CountParticles(*Sim()); }

	// An online save record that carries the field as it is now.
	void HoldOnlineSave(bool withField)
	{
		SaveInfo info(42, 0, 0, 3, 1, 0, "alice", "A save", "", true, {});
		// The field is captured at this moment, so particles created after the call are not part
		// of the record.
		if (withField)
			info.SetGameSave(Sim()->Save(true));
		Model()->SetSave(&info);
	}
};

TEST_F(GameControllerUpdateTest, FiguresOffTheFieldTakeTheRightButtonsElementEachTick)
{
	Tool *wall = Model()->GetMenuList()[0]->GetToolList()[1];
	// Finding the prefix at position 0 means the identifier starts with it, which confirms that
	// this menu position holds a wall.
	ASSERT_EQ(wall->GetIdentifier().rfind("DEFAULT_WL_", 0), 0u);
	struct Case
	{
		const char *name;
		Tool *right;
		bool firstSpawned, secondSpawned;
		int first, second; // what each carries afterwards
	} cases[] = {
		{"an element", Model()->GetToolFromIdentifier("DEFAULT_PT_WATR"), false, false, PT_WATR, PT_WATR},
		{"the eraser", Model()->GetToolFromIdentifier("DEFAULT_PT_NONE"), false, false, PT_DUST, PT_DUST},
		{"a wall", wall, false, false, PT_DUST, PT_DUST},
		{"a tool", Model()->GetToolFromIdentifier("DEFAULT_TOOL_HEAT"), false, false, PT_DUST, PT_DUST},
		{"the first figure on the field", Model()->GetToolFromIdentifier("DEFAULT_PT_WATR"), true, false, PT_OIL, PT_WATR},
		{"both figures on the field", Model()->GetToolFromIdentifier("DEFAULT_PT_WATR"), true, true, PT_OIL, PT_OIL},
	};
	for (const Case &c : cases)
	{
		ASSERT_NE(c.right, nullptr) << c.name;
		controller->SetActiveTool(1, c.right);
		// Both figures start with oil, which no case selects, so an untouched figure can be told
		// from one that was given water or dust. With the first figure spawned and water in slot
		// 1, the first keeps oil and the second takes water.
		Sim()->player.element = Sim()->player2.element = PT_OIL;
		Sim()->player.spawned = c.firstSpawned;
		Sim()->player2.spawned = c.secondSpawned;
		// Paused, the world stands still, but the figures' elements are chosen all the same.
		controller->Update();
		EXPECT_EQ(Sim()->player.element, c.first) << c.name;
		EXPECT_EQ(Sim()->player2.element, c.second) << c.name;
	}
}

TEST_F(GameControllerUpdateTest, TheEraseButtonClearsTheFieldAsOneUndoStepAndDropsTheSave)
{
	Sim()->create_part(-1, 100, 100, PT_DUST);
	// The record is held before erasing so that the button has a name to lose.
	HoldOnlineSave(true);
	ASSERT_EQ(view->GetSaveButton()->GetText(), "A save");
	Sim()->air->pressure[5][5] = 3.0f;
	size_t steps = Model()->GetHistory().size();

	engine.Tick();
	// Move, press and release at one point make a click. The coordinates must lie on the erase
	// button, so they depend on the view's layout.
	engine.onMouseMove(478, 415);
	engine.onMouseClick(478, 415, 1);
	engine.onMouseUnclick(478, 415, 1);
	EXPECT_EQ(Count(), 0);
	EXPECT_EQ(Model()->GetSave(), nullptr);
	EXPECT_EQ(view->GetSaveButton()->GetText(), "[untitled simulation]");
	EXPECT_EQ(Model()->GetHistory().size(), steps + 1);
	// The undo step brings the field back.
	controller->HistoryRestore();
	EXPECT_EQ(Count(), 1);
}

TEST_F(GameControllerUpdateTest, ReloadingPutsTheOpenOnlineSaveBackAsOneUndoStep)
{
	Sim()->create_part(-1, 100, 100, PT_DUST);
	HoldOnlineSave(true);
	// Added after the record was taken, so a real reload removes this water and keeps the dust at
	// 100, 100.
	Sim()->create_part(-1, 300, 300, PT_WATR);
	size_t steps = Model()->GetHistory().size();
	controller->ReloadSim();
	// pmap is indexed by row first, then column, and 0 means that no particle is there.
	EXPECT_EQ(Sim()->pmap[300][300], 0);
	EXPECT_NE(Sim()->pmap[100][100], 0);
	EXPECT_EQ(Model()->GetHistory().size(), steps + 1);
	ASSERT_NE(Model()->GetSave(), nullptr);
	EXPECT_EQ(Model()->GetSave()->GetID(), 42);

	// A record without its field, or nothing open, reloads nothing and records no step.
	for (bool recordOpen : {true, false})
	{
		if (recordOpen)
			HoldOnlineSave(false);
		else
			Model()->SetSave(nullptr);
		Sim()->create_part(-1, 300, 300, PT_WATR);
		// Read again on each pass, because the successful reload above already added a step.
		steps = Model()->GetHistory().size();
		controller->ReloadSim();
		// The water is in neither record, so finding it still there shows that the field was left
		// alone.
		EXPECT_NE(Sim()->pmap[300][300], 0) << recordOpen;
		EXPECT_EQ(Model()->GetHistory().size(), steps) << recordOpen;
	}
}
}
