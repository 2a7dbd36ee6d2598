// The online screens opened from the game screen with the screens layer installed: the search
// button opens the one save browser that every opening shows again, the browser's chosen save
// opens in the game, a save opened from the browser is previewed first; the tag button opens the tag editor over the open save, a second opening
// replaces the editor, and closing it shows the changed tags on the game screen; Open in the save
// preview hands the save to the game, the preview is deleted on the tick after it closes and a
// new one replaces a closed one; the profile entry shows the logged-in user's profile.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/WithGameScreens.h"
#include "screens/online/OnlineTestSupport.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/profile/ProfileActivity.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsView.h"
#include "ui/Button.h"
#include "ui/SaveButton.h"
#include "ui/Textbox.h"

namespace
{
class OnlineScreensTest : public WithGameScreens<OnlineTest>
{
protected:
	// A click in the middle of a component, after a tick (a rebuilt window holds back the
	// events of the frame in which it was rebuilt).
	void ClickButton(ui::Window *window, ui::Component *button)
	{
		engine.Tick();
		ui::Point at = window->Position + button->Position + ui::Point(button->Size.X / 2, button->Size.Y / 2);
		Click(at.X, at.Y);
	}
};
}

TEST_F(OnlineScreensTest, TagButtonOpensTheEditorAndClosingShowsTheNewTags)
{
	LogIn("alice", "secret");
	int id = Upload("Bridge", true, {"apple"});
	SaveInfo record(id, 0, 0, 0, 0, 0, "alice", "Bridge", "", true, {"apple"});
	record.SetGameSave(new GameSave(4, 4));
	controller->OpenLoadedSave(&record);
	GameView *game = controller->GetView();
	EXPECT_EQ(game->GetTagsButton()->GetText(), "apple");

	ClickButton(game, game->GetTagsButton());
	TagsController *first = Screens()->GetTags();
	ASSERT_NE(first, nullptr);
	ASSERT_EQ(engine.GetWindow(), first->GetView());
	EXPECT_EQ(first->GetSave(), controller->GetModel()->GetSave());
	TagsView *view = first->GetView();
	ClickButton(view, view->GetTagInput());
	Type("mango");
	Key(13, 13);
	Key(27);
	EXPECT_EQ(engine.GetWindow(), game);
	EXPECT_EQ(game->GetTagsButton()->GetText(), "apple mango");

	// The next opening replaces the editor.
	engine.Tick();
	controller->OpenTags();
	EXPECT_NE(Screens()->GetTags(), nullptr);
	EXPECT_EQ(engine.GetWindow(), Screens()->GetTags()->GetView());
	Key(27);
}

TEST_F(OnlineScreensTest, SearchButtonOpensOneBrowserKeptForEveryOpening)
{
	LogIn("alice", "secret");
	Upload("bridge");
	GameView *game = controller->GetView();
	ClickButton(game, game->GetSearchButton());
	SearchController *browser = Screens()->GetSearch();
	ASSERT_NE(browser, nullptr);
	EXPECT_EQ(engine.GetWindow(), browser->GetView());
	Key(27);
	EXPECT_EQ(engine.GetWindow(), game);

	// A later opening with a query shows the same browser searching for it.
	controller->OpenSearch("bridge");
	EXPECT_EQ(Screens()->GetSearch(), browser);
	EXPECT_EQ(engine.GetWindow(), browser->GetView());
	EXPECT_EQ(browser->GetView()->GetSearchField()->GetText(), "bridge");
	// The first search may still run: the query then follows it.
	for (int i = 0; i < 5000 && browser->GetModel()->GetLastQuery() != "bridge"; i++)
	{
		engine.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	EXPECT_EQ(browser->GetModel()->GetLastQuery(), "bridge");
	Key(27);
	controller->OpenSearch("");
	EXPECT_EQ(browser->GetView()->GetSearchField()->GetText(), "bridge");
	Key(27);
}

TEST_F(OnlineScreensTest, TheBrowsersChosenSaveOpensInTheGame)
{
	controller->OpenSearch("");
	SearchController *browser = Screens()->GetSearch();
	ASSERT_NE(browser, nullptr);
	SaveInfo chosen(42, 0, 0, 3, 1, "alice", "Chosen");
	chosen.SetGameSave(new GameSave(4, 4));
	browser->GetModel()->SetLoadedSave(&chosen);
	browser->Exit();
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	ASSERT_NE(controller->GetModel()->GetSave(), nullptr);
	EXPECT_EQ(controller->GetModel()->GetSave()->GetID(), 42);
	EXPECT_EQ(controller->GetModel()->GetSave()->GetName(), "Chosen");
	EXPECT_EQ(browser->GetLoadedSave(), nullptr);

	// Leaving without a choice opens nothing.
	controller->OpenSearch("");
	Key(27);
	EXPECT_EQ(controller->GetModel()->GetSave()->GetID(), 42);
}

TEST_F(OnlineScreensTest, OpenInThePreviewLoadsTheSaveIntoTheGame)
{
	LogIn();
	int id = Upload("Lamp");
	controller->OpenSavePreview(id, 0, false);
	PreviewController *preview = Screens()->GetPreview();
	ASSERT_TRUE(preview);
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	EXPECT_EQ(preview->GetView()->Position, ui::Point(56, 41));
	ASSERT_TRUE(Until([&] {
		SaveInfo *save = preview->GetSaveInfo();
		return save && save->GetGameSave();
	}));
	Key(13);
	engine.Tick();
	EXPECT_TRUE(preview->HasExited);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	ASSERT_TRUE(controller->GetModel()->GetSave());
	EXPECT_EQ(controller->GetModel()->GetSave()->GetID(), id);
	EXPECT_EQ(controller->GetModel()->GetSave()->GetName(), "Lamp");
	controller->Tick();
	EXPECT_EQ(Screens()->GetPreview(), nullptr);
}

TEST_F(OnlineScreensTest, APreviewLeftWithEscapeOpensNothingAndIsReplacedByTheNext)
{
	LogIn();
	int id = Upload("Lamp");
	controller->OpenSavePreview(id, 0, false);
	PreviewController *first = Screens()->GetPreview();
	Key(27);
	EXPECT_TRUE(first->HasExited);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	EXPECT_EQ(controller->GetModel()->GetSave(), nullptr);
	// Opened again before the game's tick: the closed one goes first.
	controller->OpenSavePreview(id, 0, true);
	PreviewController *second = Screens()->GetPreview();
	ASSERT_TRUE(Until([&] { return second->HasExited; }));
	EXPECT_EQ(controller->GetModel()->GetSave()->GetID(), id);
	controller->Tick();
	EXPECT_EQ(Screens()->GetPreview(), nullptr);
}

TEST_F(OnlineScreensTest, TheProfileEntryShowsTheLoggedInUsersProfile)
{
	LogIn();
	controller->OpenProfile();
	auto *profile = dynamic_cast<ProfileActivity *>(engine.GetWindow());
	ASSERT_TRUE(profile);
	EXPECT_TRUE(profile->GetEditable());
	ASSERT_TRUE(Until([&] { return !profile->GetLoading(); }));
	Key(27);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
}

TEST_F(OnlineScreensTest, ASaveOpenedThroughTheBrowsersPreviewLoadsIntoTheGame)
{
	LogIn("alice", "secret");
	int id = Upload("bridge");
	controller->OpenSearch("bridge");
	SearchController *browser = Screens()->GetSearch();
	SearchView *view = browser->GetView();
	// Until the search for the query has shown its tile.
	for (int i = 0; i < 5000 && (browser->GetModel()->GetLastQuery() != "bridge" || view->GetSaveButtons().empty()); i++)
	{
		engine.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	ASSERT_EQ(view->GetSaveButtons().size(), 1u);
	engine.onKeyPress(305, 0, false, true, false);
	ClickButton(view, view->GetSaveButtons()[0]);
	ASSERT_NE(browser->GetPreview(), nullptr);
	// The preview hands the save over once loaded, the browser closes on its next tick.
	for (int i = 0; i < 5000 && engine.GetWindow() != controller->GetView(); i++)
	{
		engine.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	ASSERT_EQ(engine.GetWindow(), controller->GetView());
	ASSERT_NE(controller->GetModel()->GetSave(), nullptr);
	EXPECT_EQ(controller->GetModel()->GetSave()->GetID(), id);
	EXPECT_EQ(controller->GetView()->GetTagsButton()->Enabled, true);
	EXPECT_EQ(browser->GetLoadedSave(), nullptr);
}

TEST_F(OnlineScreensTest, ASaveOpenedFromTheBrowserIsPreviewedAndOpenTakesItIntoTheGame)
{
	LogIn();
	int id = Upload("Lamp");
	controller->OpenSearch("");
	SearchController *browser = Screens()->GetSearch();
	ASSERT_TRUE(browser);
	browser->OpenSave(id, 0);
	PreviewController *preview = browser->GetPreview();
	ASSERT_TRUE(preview);
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	ASSERT_TRUE(Until([&] {
		SaveInfo *save = preview->GetSaveInfo();
		return save && save->GetGameSave();
	}));
	preview->DoOpen();
	ASSERT_TRUE(Until([&] { return engine.GetWindow() == controller->GetView(); }));
	EXPECT_EQ(browser->GetPreview(), nullptr);
	ASSERT_TRUE(controller->GetModel()->GetSave());
	EXPECT_EQ(controller->GetModel()->GetSave()->GetID(), id);
}
