// The game controller's own operations: the switches and their tips, resetting sparks, tool
// selection rules, and the command hook's base behaviour and field table.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "GameScreenFixture.h"
#include "game/CommandInterface.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

namespace
{
// Calls the controller's operations and reads their effect back from the model and the simulation
// it owns. The switch tests press through a full cycle and rely on the mode a fresh controller
// starts in. The spark and tool tests first arrange particles or slots and then check what one
// call changed. The CommandInterface tests need no controller: they build the base hook on null
// pointers and check its return values and its field lookup.
class GameControllerTest : public GameScreenFixture
{
protected:
	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }
};

TEST_F(GameControllerTest, TheAirSwitchCyclesThroughItsFiveModes)
{
	// The tip names the mode just entered, so the starting mode comes last. Five presses go once
	// around and leave airMode at 0 again.
	const char *expected[] = {"Air: Pressure Off", "Air: Velocity Off", "Air: Off", "Air: No Update", "Air: On"};
	for (const char *tip : expected)
	{
		controller->SwitchAir();
		EXPECT_EQ(Model()->GetInfoTip(), tip);
	}
	EXPECT_EQ(Sim()->air->airMode, 0);
}

TEST_F(GameControllerTest, TheGravitySwitchCyclesVerticalOffRadial)
{
	// The same holds here with three modes: the third press returns to vertical, which is
	// gravityMode 0.
	const char *expected[] = {"Gravity: Off", "Gravity: Radial", "Gravity: Vertical"};
	for (const char *tip : expected)
	{
		controller->SwitchGravity();
		EXPECT_EQ(Model()->GetInfoTip(), tip);
	}
	EXPECT_EQ(Sim()->gravityMode, 0);
}

TEST_F(GameControllerTest, ResettingSparksRestoresTheirMetalOrRemovesThem)
{
	int metal = Sim()->create_part(-1, 100, 100, PT_METL);
	int orphan = Sim()->create_part(-1, 110, 100, PT_METL);
	ASSERT_GE(metal, 0);
	ASSERT_GE(orphan, 0);
	// The sparks are made by rewriting the fields of existing particles. ctype holds the element
	// to return to, so this one must become PT_METL again with life and ctype cleared to 0.
	Sim()->parts[metal].type = PT_SPRK;
	Sim()->parts[metal].ctype = PT_METL;
	Sim()->parts[metal].life = 4;
	Sim()->parts[orphan].type = PT_SPRK;
	// With no element to return to, this spark is removed, which shows as type 0.
	Sim()->parts[orphan].ctype = 600; // names no element
	// The reset also clears wireless state, which is not stored in any particle.
	Sim()->wireless[3][0] = 1;
	controller->ResetSpark();
	EXPECT_EQ(Sim()->parts[metal].type, PT_METL);
	EXPECT_EQ(Sim()->parts[metal].life, 0);
	EXPECT_EQ(Sim()->parts[metal].ctype, 0);
	EXPECT_EQ(Sim()->parts[orphan].type, 0);
	EXPECT_EQ(Sim()->wireless[3][0], 0);
}

TEST_F(GameControllerTest, TheGravityWallTurnsTheGravityZonesOnAndAnythingElseOff)
{
	// The tool is picked by its position in the menu, so the identifier is asserted next to catch
	// a change in the menu's order.
	Tool *gravityWall = Model()->GetMenuList()[0]->GetToolList()[14];
	ASSERT_EQ(gravityWall->GetIdentifier(), "DEFAULT_WL_GRVTY");
	controller->SetActiveTool(2, gravityWall);
	EXPECT_TRUE(Model()->GetRenderer()->gravityZonesEnabled);
	Tool *dust = Model()->GetToolFromIdentifier("DEFAULT_PT_DUST");
	// All three slots are overwritten, so none still holds the gravity wall when the flag is
	// checked.
	for (int slot = 0; slot < 3; slot++)
		controller->SetActiveTool(slot, dust);
	EXPECT_FALSE(Model()->GetRenderer()->gravityZonesEnabled);
}

TEST_F(GameControllerTest, InTheDecorationMenuTheMiddleButtonSelectsIntoTheLeftSlot)
{
	controller->SetActiveMenu(15);
	Tool *tool = Model()->GetMenuList()[15]->GetToolList()[0];
	// Slot 2 is requested, but while menu 15 is active the tool lands in slot 0.
	controller->SetActiveTool(2, tool);
	EXPECT_EQ(Model()->GetActiveTool(0), tool);
	EXPECT_TRUE(Model()->GetColourSelectorVisibility());
}

TEST_F(GameControllerTest, AnUnknownToolIdentifierChangesNothing)
{
	Tool *before = Model()->GetActiveTool(0);
	controller->SetActiveTool(0, "DEFAULT_PT_NOSUCHTHING");
	EXPECT_EQ(Model()->GetActiveTool(0), before);
}

TEST_F(GameControllerTest, NamesForTheHud)
{
	EXPECT_EQ(controller->ElementResolve(PT_DUST, 0), "DUST");
	// Numbers outside the tables, 600 for elements and 18 for walls, give an empty name.
	EXPECT_EQ(controller->ElementResolve(600, 0), "");
	EXPECT_EQ(controller->WallName(1), Sim()->wtypes[1].name);
	EXPECT_EQ(controller->WallName(18), "");
	// 0 marks an empty particle slot and is no valid element; 512 is already past the valid range.
	EXPECT_FALSE(controller->IsValidElement(0));
	EXPECT_FALSE(controller->IsValidElement(512));
	EXPECT_TRUE(controller->IsValidElement(PT_DUST));
}

TEST(CommandInterfaceTest, TheBaseRunsNothingAndLetsEveryEventThrough)
{
	// Null pointers are enough because the calls below use neither the controller nor the model.
	CommandInterface hook(nullptr, nullptr);
	EXPECT_EQ(hook.Command("anything"), -1);
	EXPECT_EQ(hook.GetLastError(), "No interpreter");
	EXPECT_EQ(hook.FormatCommand("set type all dust"), "set type all dust");
	// True means that the event is passed on.
	EXPECT_TRUE(hook.OnMouseDown(1, 2, 1));
	EXPECT_TRUE(hook.OnKeyPress('a', 'a', false, false, false));
	EXPECT_TRUE(hook.OnMouseTick());
}

TEST(CommandInterfaceTest, ParticleFieldsByName)
{
	// Expected offsets come from offsetof, so the table follows the layout of Particle. pavg1 is
	// the second float of the array, sizeof(float) bytes after pavg0, and both spellings of
	// dcolour lead to one field.
	CommandInterface hook(nullptr, nullptr);
	struct Case
	{
		const char *name;
		int offset;
		CommandInterface::FormatType format;
	} cases[] = {
		{"type", (int)offsetof(Particle, type), CommandInterface::FormatElement},
		{"life", (int)offsetof(Particle, life), CommandInterface::FormatInt},
		{"temp", (int)offsetof(Particle, temp), CommandInterface::FormatFloat},
		{"pavg0", (int)offsetof(Particle, pavg), CommandInterface::FormatFloat},
		{"pavg1", (int)(offsetof(Particle, pavg) + sizeof(float)), CommandInterface::FormatFloat},
		{"tmp2", (int)offsetof(Particle, tmp2), CommandInterface::FormatInt},
		{"dcolor", (int)offsetof(Particle, dcolour), CommandInterface::FormatInt},
		{"dcolour", (int)offsetof(Particle, dcolour), CommandInterface::FormatInt},
	};
	for (const Case &c : cases)
	{
		CommandInterface::FormatType format = CommandInterface::FormatInt;
		EXPECT_EQ(hook.GetPropertyOffset(c.name, format), c.offset) << c.name;
		EXPECT_EQ(format, c.format) << c.name;
	}
	for (const char *name : {"flags", "Type", "", "pavg"})
	{
		// Preset to a value that a failed lookup must leave alone. "Type" shows that names are
		// case-sensitive, and "pavg" that the array needs its index.
		CommandInterface::FormatType format = CommandInterface::FormatFloat;
		EXPECT_EQ(hook.GetPropertyOffset(name, format), -1) << name;
		EXPECT_EQ(format, CommandInterface::FormatFloat) << name;
	}
}
}
