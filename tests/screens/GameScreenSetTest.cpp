// The game screen with the screens layer installed: the back-quote key opens the console, whose
// lines run in the console language on the game's world; the console is kept and shown again;
// the render options are deleted on the tick after they close and the simulation options bring
// the quick options up to date when they close.
#include <gtest/gtest.h>

#include <json/json.h>
#include <memory>

#include "client/Client.h"
#include "client/SaveDirectory.h"
#include "common/Singleton.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "graphics/Renderer.h"
#include "screens/GameScreenSet.h"
#include "screens/WithGameScreens.h"
#include "screens/local/console/ConsoleController.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/render/RenderController.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "ui/UiTestSupport.h"

namespace
{

class GameScreenSetTest : public WithGameScreens<UiTest>
{
protected:
	void BeforeGame() override
	{
		SetSaveDirSource({});
		Singleton<Client>::Ref().SetPref("Console.History", std::vector<Json::Value>());
	}
	void TearDown() override
	{
		WithGameScreens<UiTest>::TearDown();
		Singleton<Client>::Ref().SetPref("Console.History", std::vector<Json::Value>());
	}
};

TEST_F(GameScreenSetTest, ConsoleRunsLinesOnTheGamesWorld)
{
	Key('`', '`');
	ui::Window *console = engine.GetWindow();
	ASSERT_NE(console, controller->GetView());
	Type("create DUST 30,40");
	Key(13, 13);
	Simulation *sim = controller->GetSimulation();
	EXPECT_EQ(TYP(sim->pmap[40][30]), PT_DUST);
	Type("set temp 30,40 50C");
	Key(13, 13);
	EXPECT_NEAR(sim->parts[ID(sim->pmap[40][30])].temp, 323.15f, 1e-3);

	// Closing and opening again shows the same console; asking while it is on top does nothing.
	Key(27);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	controller->ShowConsole();
	EXPECT_EQ(engine.GetWindow(), console);
	controller->ShowConsole();
	engine.CloseWindow();
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	controller->HideConsole();
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
}

TEST_F(GameScreenSetTest, QuitFromTheConsoleEndsTheEngine)
{
	controller->ShowConsole();
	Type("quit");
	Key(13, 13);
	EXPECT_FALSE(engine.Running());
}

TEST_F(GameScreenSetTest, RenderOptionsAreDeletedOnTheTickAfterTheyClose)
{
	controller->OpenRenderOptions();
	ui::Window *view = engine.GetWindow();
	ASSERT_NE(view, controller->GetView());
	Key('2', '2');
	EXPECT_EQ(controller->GetModel()->GetRenderer()->displayMode & 2u, 2u);
	Key(27);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	controller->Tick();
	controller->OpenRenderOptions();
	EXPECT_NE(engine.GetWindow(), controller->GetView());
	Key(27);
}

TEST_F(GameScreenSetTest, OptionsCloseIntoTheGameScreen)
{
	controller->OpenOptions();
	ASSERT_NE(engine.GetWindow(), controller->GetView());
	Key(27);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	// A second opening replaces the first screen.
	controller->OpenOptions();
	Key(13, 13);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
}

TEST(GameScreensAbsent, OpenersOnlyLogWithoutTheScreensLayer)
{
	GameController::SetScreensFactory({});
	SetSaveDirSource({});
	GameController controller;
	controller.ShowConsole();
	controller.OpenOptions();
	EXPECT_EQ(Singleton<ui::Engine>::Ref().GetWindow(), nullptr);
}

} // namespace
