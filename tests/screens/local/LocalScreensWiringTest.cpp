// The game screen opening the local screens through the screens layer: what each hands back
// reaches the game controller.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameScreenFixture.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/ScreensTestSupport.h"
#include "screens/local/filebrowser/FileBrowserActivity.h"
#include "screens/local/localsave/LocalSaveActivity.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "ui/SaveButton.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{
// Runs a real game controller with the screens layer's factory. Each test opens a screen through
// the controller, works it with keys or clicks, and then checks the game's model and that the game
// view is on top again.
class LocalScreensWiringTest : public UiTest
{
protected:
	// Declared first, so it is destroyed last, after the controller.
	TempSaveDir folder;
	std::unique_ptr<GameController> controller;
	GameScreenSet *screens = nullptr; // the controller's; it owns it

	void SetUp() override
	{
		UiTest::SetUp();
		ForgetGamePreferences();
		// Must be set before the controller is made. The lambda also keeps the pointer for the
		// tests, and since it captures the fixture, TearDown clears it.
		GameController::SetScreensFactory([this](GameController *c) { return screens = new GameScreenSet(c); });
		controller = std::make_unique<GameController>();
		engine.ShowWindow(controller->GetView());
	}
	void TearDown() override
	{
		// Takes down whatever a failed test left above the game view. The pointer is fetched
		// before closing, because afterwards GetWindow gives the next window. The game view is
		// closed separately and not deleted here.
		while (engine.GetWindow() && engine.GetWindow() != controller->GetView())
		{
			ui::Window *left = engine.GetWindow();
			engine.CloseWindow();
			delete left;
		}
		engine.CloseWindow();
		controller.reset();
		GameController::SetScreensFactory({});
		StopThumbnailWorker();
		UiTest::TearDown();
	}
};

TEST_F(LocalScreensWiringTest, TheSaveDialogsFileBecomesTheGamesLocalSave)
{
	controller->OpenLocalSaveWindow(false);
	auto *dialog = dynamic_cast<LocalSaveActivity *>(engine.GetWindow());
	ASSERT_NE(dialog, nullptr);
	// Only the bare name is typed; the folder and the .vsc ending are added on saving, as the
	// checks below show.
	dialog->GetFilenameField()->SetText("field");
	Key(13);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	SaveFile *current = controller->GetModel()->GetSaveFile();
	ASSERT_NE(current, nullptr);
	EXPECT_EQ(current->GetName(), folder.path + "/Vellisand/Saves/field.vsc");
	EXPECT_EQ(current->GetDisplayName(), "field");
}

TEST_F(LocalScreensWiringTest, TheStampOpenedInTheBrowserIsPlacedAndMovedToTheFront)
{
	std::filesystem::create_directories(folder.path + "/Vellisand/stamps");
	Client::Ref().RescanStamps();
	GameSave stamp(4, 4);
	// The newest stamp comes first in the list, so the second tile clicked below is the older one.
	std::string older = Client::Ref().AddStamp(&stamp);
	std::string newer = Client::Ref().AddStamp(&stamp);

	controller->OpenStamps();
	auto *view = dynamic_cast<LocalBrowserView *>(engine.GetWindow());
	ASSERT_NE(view, nullptr);
	ASSERT_EQ(view->GetTiles().size(), 2u);
	ui::SaveButton *tile = view->GetTiles()[1];
	// The offset lands inside the tile, away from its corner.
	Click(tile->Position.X + 40, tile->Position.Y + 30);
	engine.Tick();
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	EXPECT_NE(controller->GetModel()->GetPlaceSave(), nullptr);
	// Opening the older stamp has moved it ahead of the newer one.
	EXPECT_EQ(Client::Ref().GetStamps(0, 2), std::vector<std::string>({older, newer}));
	// The browser goes on the game screen's next tick (which its drawing runs).
	ASSERT_NE(screens->GetStampsBrowser(), nullptr);
	controller->Tick();
	EXPECT_EQ(screens->GetStampsBrowser(), nullptr);
	Client::Ref().RescanStamps();
}

TEST_F(LocalScreensWiringTest, TheSavePickedInTheLocalBrowserIsOpened)
{
	std::filesystem::create_directories(folder.path + "/Vellisand/Saves");
	// The file has to exist before the browser opens and looks for saves.
	folder.Write("Vellisand/Saves/picked.vsc", Bytes(SaveBytes(8, 8)));
	controller->OpenLocalBrowse();
	auto *browser = dynamic_cast<FileBrowserActivity *>(engine.GetWindow());
	ASSERT_NE(browser, nullptr);
	// The tiles arrive some frames after opening, so this runs frames until one appears. The limit
	// of 5000 rounds, each with a 1 ms sleep, lets the test fail instead of hanging.
	for (int i = 0; i < 5000 && browser->GetTilePanel()->GetChildCount() == 0; i++)
	{
		Frame();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	// Exactly one file was written; this also guards GetChild(0).
	ASSERT_EQ(browser->GetTilePanel()->GetChildCount(), 1u);
	ui::Component *tile = browser->GetTilePanel()->GetChild(0);
	// Positions are relative to the parent, so the window's, the panel's and the tile's are added
	// up, then a point inside the tile.
	ui::Point at = browser->Position + browser->GetTilePanel()->Position + tile->Position + ui::Point(40, 30);
	Click(at.X, at.Y);
	Frame();
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	SaveFile *current = controller->GetModel()->GetSaveFile();
	ASSERT_NE(current, nullptr);
	EXPECT_EQ(current->GetName(), folder.path + "/Vellisand/Saves/picked.vsc");
}
} // namespace
