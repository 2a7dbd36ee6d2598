// The game screen opens the save preview and the user profile through the screens layer: Open
// in the preview hands the save to the game, the preview is deleted on the tick after it
// closes, a new preview replaces a closed one, and the profile entry shows the profile.
#include <gtest/gtest.h>

#include <memory>

#include "OnlineTestSupport.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewModel.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/profile/ProfileActivity.h"

namespace
{
class OnlineScreensWiringTest : public OnlineTest
{
protected:
	std::unique_ptr<GameController> game;
	GameScreenSet *screens = nullptr;

	void SetUp() override
	{
		OnlineTest::SetUp();
		GameController::SetScreensFactory([this](GameController *controller) {
			return screens = new GameScreenSet(controller);
		});
		game = std::make_unique<GameController>();
		kept.push_back(game->GetView());
		engine.ShowWindow(game->GetView());
	}
	void TearDown() override
	{
		OnlineTest::TearDown();
		game.reset();
		GameController::SetScreensFactory({});
	}
};

TEST_F(OnlineScreensWiringTest, OpenInThePreviewLoadsTheSaveIntoTheGame)
{
	LogIn();
	int id = Upload("Lamp", "a lamp");
	game->OpenSavePreview(id, 0, false);
	PreviewController *preview = screens->GetPreview();
	ASSERT_TRUE(preview);
	kept.push_back(preview->GetView());
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	EXPECT_EQ(preview->GetView()->Position, ui::Point(56, 41));
	ASSERT_TRUE(Until([&] {
		SaveInfo *save = preview->GetSaveInfo();
		return save && save->GetGameSave();
	}));
	Key(13);
	engine.Tick();
	EXPECT_TRUE(preview->HasExited);
	EXPECT_EQ(engine.GetWindow(), game->GetView());
	ASSERT_TRUE(game->GetModel()->GetSave());
	EXPECT_EQ(game->GetModel()->GetSave()->GetID(), id);
	EXPECT_EQ(game->GetModel()->GetSave()->GetName(), "Lamp");
	game->Tick();
	EXPECT_EQ(screens->GetPreview(), nullptr);
}

TEST_F(OnlineScreensWiringTest, APreviewLeftWithEscapeOpensNothingAndIsReplacedByTheNext)
{
	LogIn();
	int id = Upload("Lamp");
	game->OpenSavePreview(id, 0, false);
	PreviewController *first = screens->GetPreview();
	kept.push_back(first->GetView());
	Key(27);
	EXPECT_TRUE(first->HasExited);
	EXPECT_EQ(engine.GetWindow(), game->GetView());
	EXPECT_EQ(game->GetModel()->GetSave(), nullptr);
	// Opened again before the game's tick: the closed one goes first.
	game->OpenSavePreview(id, 0, true);
	PreviewController *second = screens->GetPreview();
	kept.push_back(second->GetView());
	ASSERT_TRUE(Until([&] { return second->HasExited; }));
	EXPECT_EQ(game->GetModel()->GetSave()->GetID(), id);
	game->Tick();
	EXPECT_EQ(screens->GetPreview(), nullptr);
}

TEST_F(OnlineScreensWiringTest, TheProfileEntryShowsTheLoggedInUsersProfile)
{
	LogIn();
	game->OpenProfile();
	auto *profile = dynamic_cast<ProfileActivity *>(engine.GetWindow());
	ASSERT_TRUE(profile);
	EXPECT_TRUE(profile->GetEditable());
	ASSERT_TRUE(Until([&] { return !profile->GetLoading(); }));
	Key(27);
	EXPECT_EQ(engine.GetWindow(), game->GetView());
}
}
