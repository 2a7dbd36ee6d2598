// Rows of the game screen's key table as the player presses them: resetting the air or the
// sparks, inverting the air, the element search and the stamps, the property tool and the
// screenshot keys, reloading, the display presets, and B back out of the decoration menu.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameViewFixture.h"
#include "ParticleCount.h"
#include "RecordingScreens.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/PropertyWindow.h"
#include "game/Tool.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
// Taps keys on a paused game screen and checks the result where it lands: in the particles and the
// air, the model's tools, menu and history, the renderer's modes, or the list of screens opened.
// Each tap sends a press and its release straight to the engine with no tick between them. Most
// tests therefore read the result at once, while the screenshot and property tool rows need a tick
// and a draw first.
constexpr int KeyEscape = 27, KeyF2 = 283, KeyF3 = 284, KeyF5 = 286;

class GameViewKeyRowsTest : public GameViewFixture
{
protected:
	// Its list of opened screens grows through a test, so a later check must name the earlier
	// screens as well.
	gametest::ScreensRecorder screens;

	// The game starts paused here, so a test that wants to see a key pause it must unpause it
	// first.
	void SetUp() override
	{
		GameViewFixture::SetUp();
		engine.onMouseMove(300, 200);
		Model()->SetPaused(true);
	}

	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }

	// A key pressed and let go.
	void Tap(int key, bool shift = false, bool ctrl = false)
	{
		unsigned short character = key < 256 ? (unsigned short)key : 0;
		engine.onKeyPress(key, character, shift, ctrl, false);
		// The release repeats the modifiers of the press, as if the key were let go while they are
		// still held.
		engine.onKeyRelease(key, character, shift, ctrl, false);
	}

	int Count() { return gametest::CountParticles(*Sim()); }
};

TEST_F(GameViewKeyRowsTest, EqualsResetsTheAirAndCtrlEqualsTheSparks)
{
	int glass = Sim()->create_part(-1, 100, 100, PT_GLAS);
	int dust = Sim()->create_part(-1, 110, 100, PT_DUST);
	int spark = Sim()->create_part(-1, 120, 100, PT_METL);
	ASSERT_GE(glass, 0);
	ASSERT_GE(dust, 0);
	ASSERT_GE(spark, 0);
	// Made as metal and then turned into a spark by hand. Its ctype names the element that the
	// reset has to bring back.
	Sim()->parts[spark].type = PT_SPRK;
	Sim()->parts[spark].ctype = PT_METL;
	for (int i : {glass, dust})
		Sim()->parts[i].pavg[0] = Sim()->parts[i].pavg[1] = 2.0f;
	Sim()->air->pressure[10][10] = 5.0f;
	Sim()->air->velocityX[10][10] = 3.0f;

	// Ctrl+= has to come first: the plain = clears the air, and after it the check that ctrl
	// leaves the air alone would prove nothing.
	Tap('=', false, true);
	EXPECT_EQ(Sim()->parts[spark].type, PT_METL) << "ctrl+= resets the sparks";
	EXPECT_EQ(Sim()->air->pressure[10][10], 5.0f) << "and leaves the air";

	Tap('=');
	EXPECT_EQ(Sim()->air->pressure[10][10], 0.0f);
	EXPECT_EQ(Sim()->air->velocityX[10][10], 0.0f);
	EXPECT_EQ(Sim()->parts[glass].pavg[0], 0.0f) << "glass forgets the pressure it felt";
	EXPECT_EQ(Sim()->parts[glass].pavg[1], 0.0f);
	EXPECT_EQ(Sim()->parts[dust].pavg[0], 2.0f) << "dust keeps what it stores there";
}

// The ctrl tap comes first and must change nothing. The plain tap then flips the signs, so 5
// becomes -5 and -2 becomes 2.
TEST_F(GameViewKeyRowsTest, IInvertsTheAirButNotWithCtrl)
{
	Sim()->air->pressure[10][10] = 5.0f;
	Sim()->air->velocityY[10][10] = -2.0f;
	Tap('i', false, true);
	EXPECT_EQ(Sim()->air->pressure[10][10], 5.0f);
	Tap('i');
	EXPECT_EQ(Sim()->air->pressure[10][10], -5.0f);
	EXPECT_EQ(Sim()->air->velocityY[10][10], 2.0f);
}

TEST_F(GameViewKeyRowsTest, EOpensTheElementSearchAndKTheStampsEndingASelection)
{
	Tap('e');
	EXPECT_EQ(screens.opened, std::vector<std::string>{"element search"});

	// Begins a copy selection, so that the stamps key has something to end.
	Tap('c', false, true);
	ASSERT_TRUE(view->GetPlacingSave());
	Tap('k');
	EXPECT_FALSE(view->GetPlacingSave());
	EXPECT_EQ(screens.opened, (std::vector<std::string>{"element search", "stamps"}));
}

TEST_F(GameViewKeyRowsTest, PAndF2TakeAScreenshotOrWithCtrlPickThePropertyTool)
{
	namespace fs = std::filesystem;
	struct Case
	{
		int key;
		bool shift, ctrl;
		int slot; // where the property tool lands; -1: a screenshot instead
	} cases[] = {
		{'p', false, false, -1}, {KeyF2, false, false, -1}, {'p', false, true, 0}, {KeyF2, false, true, 0},
		{'p', true, true, 1}, {KeyF2, true, true, 1},
	};
	fs::path old = fs::current_path();
	// The screenshot goes to the working directory under a fixed name. A directory with the
	// process id in it keeps runs at the same time from seeing each other's files.
	fs::path dir = fs::temp_directory_path() / ("vellisand_keyrows_" + std::to_string(::getpid()));
	fs::create_directories(dir);
	fs::current_path(dir);
	for (const Case &c : cases)
	{
		TearDown();
		SetUp();
		std::string name = std::to_string(c.key) + (c.shift ? " shift" : "") + (c.ctrl ? " ctrl" : "");
		// Read after SetUp, because the slots must be compared with the tools of this round's
		// model.
		Tool *before[2] = {Model()->GetActiveTool(0), Model()->GetActiveTool(1)};
		Tap(c.key, c.shift, c.ctrl);
		engine.Tick();
		engine.Draw();
		bool shot = fs::exists("screenshot_000001.png");
		// Removed in every round, or a later property tool case would find the old file and count
		// it as a screenshot.
		fs::remove("screenshot_000001.png");
		EXPECT_EQ(shot, c.slot == -1) << name;
		for (int slot = 0; slot < 2; slot++)
		{
			if (slot == c.slot)
			{
				EXPECT_EQ(Model()->GetActiveTool(slot)->GetIdentifier(), "DEFAULT_UI_PROPERTY") << name;
			}
			else
			{
				EXPECT_EQ(Model()->GetActiveTool(slot), before[slot]) << name;
			}
		}
		// Choosing the property tool opens its window.
		if (c.slot != -1)
		{
			EXPECT_NE(dynamic_cast<PropertyWindow *>(engine.GetWindow()), nullptr) << name;
			// Escape closes the property window, and the game view must be on top again after the
			// tick.
			Tap(KeyEscape);
			engine.Tick();
			EXPECT_EQ(engine.GetWindow(), view) << name;
		}
	}
	// The working directory is put back before the temporary one is deleted. The checks above are
	// all EXPECT, so a failed one does not skip this.
	fs::current_path(old);
	fs::remove_all(dir);
}

TEST_F(GameViewKeyRowsTest, CtrlRAndF5ReloadTheOpenSaveAsOneUndoStep)
{
	GameSave *saved = nullptr;
	{
		Sim()->create_part(-1, 100, 100, PT_DUST);
		SaveFile file("somewhere.vsc");
		file.SetDisplayName("One grain");
		file.SetGameSave(Sim()->Save(true));
		controller->LoadSaveFile(&file);
		// Taken from the model's own save file, as the local one is gone at the end of this block.
		saved = Model()->GetSaveFile()->GetGameSave();
	}
	ASSERT_NE(saved, nullptr);
	ASSERT_EQ(Count(), 1);
	struct Case
	{
		const char *name;
		int key;
		bool ctrl;
		bool reloads;
	} cases[] = {{"r alone", 'r', false, false}, {"ctrl+r", 'r', true, true}, {"f5", KeyF5, false, true}};
	for (const Case &c : cases)
	{
		// The water is not part of the save, so it tells a reload from no reload: it stays after a
		// plain r and is gone after ctrl+r or F5, while the saved grain at 100,100 is there either
		// way.
		Sim()->create_part(-1, 300, 300, PT_WATR);
		size_t steps = Model()->GetHistory().size();
		Tap(c.key, false, c.ctrl);
		EXPECT_EQ(Sim()->pmap[300][300] != 0, !c.reloads) << c.name;
		EXPECT_NE(Sim()->pmap[100][100], 0) << c.name;
		EXPECT_EQ(Model()->GetHistory().size(), steps + (c.reloads ? 1 : 0)) << c.name;
	}
}

TEST_F(GameViewKeyRowsTest, EachDigitLoadsItsDisplayPreset)
{
	const char *names[] = {"Alternative Velocity Display", "Velocity Display", "Pressure Display", "Persistent Display",
		"Fire Display", "Blob Display", "Heat Display", "Fancy Display", "Nothing Display", "Heat Gradient Display",
		"Life Gradient Display"};
	Renderer *renderer = Model()->GetRenderer();
	// Off at first, so that shift+1 can be seen to act as a plain 1 before the HUD is switched on.
	view->SetDebugHUD(false);
	for (int digit = 0; digit <= 9; digit++)
	{
		Tap('0' + digit);
		EXPECT_EQ(Model()->GetInfoTip(), names[digit]) << digit;
		const RenderPreset &preset = renderer->renderModePresets[digit];
		EXPECT_EQ(renderer->GetRenderMode(), preset.renderModes) << digit;
		EXPECT_EQ(renderer->GetDisplayMode(), preset.displayModes) << digit;
		EXPECT_EQ(renderer->GetColourMode(), preset.colourMode) << digit;
	}
	// Shift+1 is the eleventh preset, but only with the debug HUD on.
	Tap('1', true);
	// The loop ended on preset 9, so this tip can only come from the tap just made.
	EXPECT_EQ(Model()->GetInfoTip(), names[1]);
	Tap(KeyF3);
	ASSERT_TRUE(view->GetDebugHUD());
	Tap('1', true);
	EXPECT_EQ(Model()->GetInfoTip(), names[10]);
	EXPECT_EQ(renderer->GetRenderMode(), renderer->renderModePresets[10].renderModes);
}

TEST_F(GameViewKeyRowsTest, BOpensTheDecorationMenuAndReturnsToTheLastOne)
{
	controller->SetActiveMenu(3);
	// Pause and decoration are both set against what B should leave, so the checks after the tap
	// show a real change.
	Model()->SetPaused(false);
	Model()->SetDecoration(false);
	Tap('b');
	EXPECT_EQ(Model()->GetActiveMenu(), 15);
	EXPECT_TRUE(Model()->GetDecoration());
	EXPECT_TRUE(Model()->GetPaused());
	ASSERT_TRUE(view->ColourPickerShown());
	// The second tap goes back to menu 3, the one active before the first, and hides the colour
	// picker.
	Tap('b');
	EXPECT_EQ(Model()->GetActiveMenu(), 3);
	EXPECT_FALSE(view->ColourPickerShown());
	EXPECT_TRUE(Model()->GetDecoration()) << "the layer stays on";
}
}
