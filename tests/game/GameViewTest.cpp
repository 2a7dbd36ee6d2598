// The game screen as the engine shows it: the bottom bar, the save and login states, log
// lines, notifications, the quit prompt and a stroke drawn with the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/Singleton.h"
#include "client/Client.h"
#include "GameScreenFixture.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

namespace
{
// Tests the game screen from the outside, with the engine standing between test and view. SetUp()
// shows the controller's view as the engine's window, so keys and mouse events given to the engine
// land on it. Tests then read the outcome from the view's buttons, the model behind the
// controller, the simulation or the drawn pixels. Input that needs the simulation or the picture
// to move on is followed by Frame(), one tick and then one draw.
class GameViewTest : public GameScreenFixture
{
protected:
	GameView *view = nullptr;

	// The controller is used right after the base SetUp(), so that call has to stay first.
	void SetUp() override
	{
		GameScreenFixture::SetUp();
		view = controller->GetView();
		engine.ShowWindow(view);
	}

	// The tick comes before the draw, so the picture shows the state the tick left behind.
	void Frame()
	{
		engine.Tick();
		engine.Draw();
	}

	// Scans the whole particle array, because a slot with type 0 is free and used slots need not
	// be next to each other.
	int Particles()
	{
		Simulation *sim = controller->GetSimulation();
		int count = 0;
		for (int i = 0; i < ParticleCapacity; i++)
			if (sim->parts[i].type)
				count++;
		return count;
	}
};

TEST_F(GameViewTest, TheBottomBarStandsWhereThePlayerExpectsIt)
{
	// The buttons share one row, y 408 and height 15, so the table lists just x and width. Reload
	// ends at 19 + 17 = 36 and save starts at 37, while like runs to 188 + 39 = 227 and overlaps
	// dislike, which starts at 226, by one pixel.
	struct Expected
	{
		ui::Button *button;
		int x, width;
	} bar[] = {
		{view->GetReloadButton(), 19, 17},
		{view->GetSaveButton(), 37, 150},
		{view->GetLikeButton(), 188, 39},
		{view->GetDislikeButton(), 226, 15},
		{view->GetTagsButton(), 242, 227},
		{view->GetLoginButton(), 488, 92},
		{view->GetPauseButton(), 613, 15},
	};
	for (const Expected &e : bar)
	{
		EXPECT_EQ(e.button->Position, ui::Point(e.x, 408));
		EXPECT_EQ(e.button->Size, ui::Point(e.width, 15));
	}
	EXPECT_EQ(view->GetSaveButton()->GetText(), "[untitled simulation]");
	EXPECT_EQ(view->GetTagsButton()->GetText(), "[no tags set]");
	EXPECT_EQ(view->GetLoginButton()->GetText(), "[sign in]");
	EXPECT_TRUE(view->GetPauseButton()->GetTogglable());
}

TEST_F(GameViewTest, WithNobodySignedInTheVoteButtonsAreOffAndTheLoginButtonIsWhole)
{
	EXPECT_FALSE(view->GetLikeButton()->Enabled);
	EXPECT_FALSE(view->GetDislikeButton()->Enabled);
	EXPECT_EQ(view->GetLikeButton()->Appearance.BorderDisabled, ui::Colour(100, 100, 100));
	EXPECT_EQ(view->GetDislikeButton()->Appearance.BorderDisabled, ui::Colour(100, 100, 100));
	EXPECT_FALSE(view->GetLoginButton()->GetShowSplit());
	EXPECT_EQ(view->GetLoginButton()->GetRightToolTip(), "Sign in to simulation server");
	// A new field cannot be reloaded and never shows the save button's split.
	EXPECT_FALSE(view->GetReloadButton()->Enabled);
	EXPECT_FALSE(view->GetSaveButton()->GetShowSplit());
	EXPECT_EQ(view->GetSaveKind(), 0);
}

TEST_F(GameViewTest, ALocalFileShowsItsNameAndCanBeReloaded)
{
	SaveFile file("somewhere.vsc");
	file.SetDisplayName("My Volcano");
	controller->LoadSaveFile(&file);
	EXPECT_EQ(view->GetSaveButton()->GetText(), "My Volcano");
	EXPECT_TRUE(view->GetReloadButton()->Enabled);
	// A field that was never saved reports kind 0, a file from disk reports 2.
	EXPECT_EQ(view->GetSaveKind(), 2);
}

TEST_F(GameViewTest, TheTwentyFirstLogLinePushesOutTheOldest)
{
	for (int i = 0; i < 21; i++)
		controller->GetModel()->Log("line " + std::to_string(i), false);
	const auto &lines = view->GetLogLines();
	ASSERT_EQ(lines.size(), 20u);
	EXPECT_EQ(lines.front().first, "line 20");
	EXPECT_EQ(lines.back().first, "line 1");
}

TEST_F(GameViewTest, AnyKeyShortensTheIntroText)
{
	EXPECT_EQ(view->GetIntroTicks(), 2048);
	engine.onKeyPress('x', 'x', false, false, false);
	// An upper bound is enough here: the key has to cut the count from 2048 to 50 or less.
	EXPECT_LE(view->GetIntroTicks(), 50);
}

TEST_F(GameViewTest, TheQuitPromptAsksFirstAndCancelKeepsTheGameRunning)
{
	// 27 is Escape. The prompt shows up as a window other than the view on top of the engine.
	engine.onKeyPress(27, 0, false, false, false);
	ASSERT_NE(engine.GetWindow(), view);
	// Escape on the prompt is its Cancel.
	engine.onKeyPress(27, 0, false, false, false);
	EXPECT_EQ(engine.GetWindow(), view);
	EXPECT_TRUE(engine.Running());

	engine.onKeyPress('q', 'q', false, false, false);
	ASSERT_NE(engine.GetWindow(), view);
	// 13 is Enter, which accepts the prompt that q has just opened and stops the engine.
	engine.onKeyPress(13, 0, false, false, false);
	EXPECT_FALSE(engine.Running());
}

TEST_F(GameViewTest, ADraggedStrokeDepositsParticlesAlongItsPath)
{
	Frame();
	engine.onMouseMove(100, 100);
	engine.onMouseClick(100, 100, 1);
	// Eleven stops, 10 pixels apart, with a frame after each one, so the stroke is built up while
	// the simulation runs.
	for (int x = 100; x <= 200; x += 10)
	{
		engine.onMouseMove(x, 100);
		Frame();
	}
	engine.onMouseUnclick(200, 100, 1);
	// The path spans 101 pixels, from x 100 to 200, and the bound leaves room below that.
	EXPECT_GT(Particles(), 50);
	Simulation *sim = controller->GetSimulation();
	// pmap is indexed by row first, so this is x 150, y 100.
	EXPECT_NE(sim->pmap[100][150], 0) << "the middle of the stroke";
}

TEST_F(GameViewTest, TheSpaceBarPausesAndThePauseButtonFollows)
{
	engine.onKeyPress(' ', ' ', false, false, false);
	EXPECT_TRUE(controller->GetModel()->GetPaused());
	EXPECT_TRUE(view->GetPauseButton()->GetToggleState());
	engine.onKeyPress(' ', ' ', false, false, false);
	EXPECT_FALSE(controller->GetModel()->GetPaused());
	EXPECT_FALSE(view->GetPauseButton()->GetToggleState());
}

TEST_F(GameViewTest, TheFrameShowsTheBarOnBlack)
{
	Frame();
	// The dumped frame is 629 pixels wide and stored row by row, so a pixel sits at y * 629 + x.
	// The first check reads x 475, y 415, inside the gap from 469 to 487, and the second reads the
	// pause button's top left corner. The mask leaves the top byte out of the comparison.
	VideoBuffer frame = graphics->DumpFrame();
	// Between the tag and erase buttons the bar has nothing on it.
	EXPECT_EQ(frame.pixels[415 * 629 + 475] & 0xFFFFFF, 0u);
	// The pause button's border is drawn.
	EXPECT_NE(frame.pixels[408 * 629 + 613] & 0xFFFFFF, 0u);
}
}
