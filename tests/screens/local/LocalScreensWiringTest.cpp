// The game screen opening the local screens through the screens layer: what each hands back
// reaches the game controller.
#include <gtest/gtest.h>

#include <memory>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/local/ScreensTestSupport.h"
#include "screens/local/localsave/LocalSaveActivity.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{
class LocalScreensWiringTest : public UiTest
{
protected:
	TempSaveDir folder;
	std::unique_ptr<GameController> controller;

	void SetUp() override
	{
		UiTest::SetUp();
		Client::Ref().authors = Json::Value();
		InstallGameScreens();
		controller = std::make_unique<GameController>();
		engine.ShowWindow(controller->GetView());
	}
	void TearDown() override
	{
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
	dialog->GetFilenameField()->SetText("field");
	Key(13);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	SaveFile *current = controller->GetModel()->GetSaveFile();
	ASSERT_NE(current, nullptr);
	EXPECT_EQ(current->GetName(), folder.path + "/Vellisand/Saves/field.vsc");
	EXPECT_EQ(current->GetDisplayName(), "field");
}
} // namespace
