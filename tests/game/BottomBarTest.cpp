// The game screen's bottom bar and notices: the server's notifications as buttons with their
// close buttons, what the vote, tag and save buttons show for an online save, the two halves
// of the save and login buttons, and the bar's offline look while Ctrl is held.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "GameViewFixture.h"
#include "RecordingScreens.h"
#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "common/FakeOpener.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "ui/Style.h"

namespace
{
constexpr int KeyLeftCtrl = 306;
const ui::Colour Black(0, 0, 0), White(255, 255, 255), Grey(100, 100, 100);

class BottomBarTest : public GameViewFixture
{
protected:
	gametest::ScreensRecorder screens;
	// Asked for only when a screen opens, so it may come after the game screen.
	std::unique_ptr<TempSaveDir> saveDir;

	void SetUp() override
	{
		Client::Ref().SetAuthUser(User());
		GameViewFixture::SetUp();
		saveDir = std::make_unique<TempSaveDir>();
	}

	void TearDown() override
	{
		GameViewFixture::TearDown();
		Client::Ref().SetAuthUser(User());
		saveDir.reset();
	}

	GameModel *Model() { return controller->GetModel(); }

	// An online save as the model holds it after opening one.
	void Hold(int id, const std::string &author, int vote, std::list<std::string> tags = {})
	{
		SaveInfo info(id, 0, 0, 3, 1, vote, author, "A save", "", true, tags);
		Model()->SetSave(&info);
	}

	// A click at a point of the window within a frame: buttons replaced since the last tick
	// take clicks only from the next one, and it deletes the buttons replaced by the click.
	void ClickAt(int x, int y, unsigned button = 1)
	{
		engine.Tick();
		engine.onMouseMove(x, y);
		engine.onMouseClick(x, y, button);
		engine.onMouseUnclick(x, y, button);
		engine.Tick();
	}

	void ClickOn(ui::Component *c, int dx = -1, unsigned button = 1)
	{
		ClickAt(c->Position.X + (dx < 0 ? c->Size.X / 2 : dx), c->Position.Y + c->Size.Y / 2, button);
	}

	ui::Button *Notice(size_t i) { return static_cast<ui::Button *>(view->GetNotificationButtons().at(i)); }

	void Ctrl(bool down)
	{
		if (down)
			engine.onKeyPress(KeyLeftCtrl, 0, false, true, false);
		else
			engine.onKeyRelease(KeyLeftCtrl, 0, false, false, false);
	}
};

TEST_F(BottomBarTest, AServerNotificationBecomesAButtonWithItsCloseButton)
{
	FakeOpener opener;
	Client::Ref().AddServerNotification({"Your save was featured", "http://server.example/featured"});
	Client::Ref().AddServerNotification({"New comment", "http://server.example/comment"});
	ASSERT_EQ(view->GetNotificationButtons().size(), 4u);

	struct Expected
	{
		const char *text;
		int y;
	} notices[] = {{"Your save was featured", 361}, {"New comment", 344}};
	for (size_t i = 0; i < 2; i++)
	{
		ui::Button *message = Notice(2 * i), *close = Notice(2 * i + 1);
		int w = Graphics::textwidth(notices[i].text);
		EXPECT_EQ(message->GetText(), notices[i].text);
		EXPECT_EQ(message->Position, ui::Point(582 - w, notices[i].y));
		EXPECT_EQ(message->Size, ui::Point(w + 8, 15));
		EXPECT_EQ(close->GetText(), "\xAA");
		EXPECT_EQ(close->Position, ui::Point(592, notices[i].y));
		EXPECT_EQ(close->Size, ui::Point(15, 15));
		EXPECT_EQ(close->Appearance.Inset.Left, message->Appearance.Inset.Left - 1);
		EXPECT_EQ(close->Appearance.Inset.Top, message->Appearance.Inset.Top - 1);
		for (ui::Button *b : {message, close})
		{
			EXPECT_EQ(b->GetToolTip(), "");
			EXPECT_EQ(b->Appearance.BorderHover, ui::Colour(255, 175, 0));
			EXPECT_EQ(b->Appearance.TextHover, ui::Colour(255, 175, 0));
			EXPECT_EQ(b->Appearance.BorderInactive, style::Colour::WarningTitle);
			EXPECT_EQ(b->Appearance.TextInactive, style::Colour::WarningTitle);
		}
	}

	// The message opens its link; the close button, with either button, takes the notice away
	// and the rest move down into its place.
	ClickOn(Notice(2));
	EXPECT_TRUE(opener.WaitFor("http://server.example/comment"));
	ClickOn(Notice(1));
	ASSERT_EQ(view->GetNotificationButtons().size(), 2u);
	EXPECT_EQ(Notice(0)->GetText(), "New comment");
	EXPECT_EQ(Notice(0)->Position.Y, 361);
	ClickOn(Notice(1), -1, 3);
	EXPECT_TRUE(view->GetNotificationButtons().empty());
	EXPECT_TRUE(Model()->GetNotifications().empty());
}

TEST_F(BottomBarTest, AnOnlineSaveShowsTheVoteAndTagStateOfItsViewer)
{
	struct Case
	{
		const char *name;
		User user;
		int id;
		std::string author;
		int vote;
		bool votable;
		ui::Colour likeBackground, dislikeBackground;
		bool ownBorders; // the disabled borders are the buttons' own inactive ones
		bool tagsEnabled;
		const char *tagText;
	} cases[] = {
		{"nobody signed in", User(), 5, "alice", 0, false, Black, Black, false, true, "lava volcano"},
		{"a viewer who has not voted", User(7, "bob"), 5, "alice", 0, true, Black, Black, true, true, "lava volcano"},
		{"a viewer who liked it", User(7, "bob"), 5, "alice", 1, false, ui::Colour(0, 108, 10), Black, true, true,
			"lava volcano"},
		{"a viewer who disliked it", User(7, "bob"), 5, "alice", -1, false, Black, ui::Colour(108, 0, 10), true, true,
			"lava volcano"},
		{"a save without an id", User(7, "bob"), 0, "alice", 1, false, Black, Black, true, false, "[no tags set]"},
	};
	for (const Case &c : cases)
	{
		Client::Ref().SetAuthUser(c.user);
		Hold(c.id, c.author, c.vote, {"lava", "volcano"});
		ui::Button *like = view->GetLikeButton(), *dislike = view->GetDislikeButton();
		EXPECT_EQ(like->Enabled, c.votable) << c.name;
		EXPECT_EQ(dislike->Enabled, c.votable) << c.name;
		EXPECT_EQ(like->Appearance.BackgroundDisabled, c.likeBackground) << c.name;
		EXPECT_EQ(dislike->Appearance.BackgroundDisabled, c.dislikeBackground) << c.name;
		EXPECT_EQ(like->Appearance.BorderDisabled, c.ownBorders ? like->Appearance.BorderInactive : Grey) << c.name;
		EXPECT_EQ(dislike->Appearance.BorderDisabled, c.ownBorders ? dislike->Appearance.BorderInactive : Grey) << c.name;
		EXPECT_EQ(view->GetTagsButton()->Enabled, c.tagsEnabled) << c.name;
		EXPECT_EQ(view->GetTagsButton()->GetText(), c.tagText) << c.name;
		EXPECT_TRUE(view->GetReloadButton()->Enabled) << c.name;
		EXPECT_EQ(view->GetSaveButton()->GetText(), "A save") << c.name;
		EXPECT_EQ(view->GetSaveKind(), 1) << c.name;
	}
}

TEST_F(BottomBarTest, TheAuthorsOwnSaveSplitsTheSaveButton)
{
	SplitButton *save = view->GetSaveButton();
	const int lineX = 37 + 19, lineY = 408 + 7;
	auto splitLineDrawn = [&] {
		Frame();
		return Pixel(lineX, lineY) == 0xB4B4B4u;
	};

	Client::Ref().SetAuthUser(User(7, "bob"));
	Hold(5, "alice", 0);
	EXPECT_FALSE(save->GetShowSplit());
	EXPECT_EQ(save->GetToolTip(), "Re-upload the current simulation");
	EXPECT_EQ(save->GetRightToolTip(), "Upload a new simulation. Hold Ctrl to save offline.");
	EXPECT_FALSE(splitLineDrawn());

	Hold(6, "bob", 0);
	EXPECT_TRUE(save->GetShowSplit());
	EXPECT_EQ(save->GetToolTip(), "Re-upload the current simulation");
	EXPECT_EQ(save->GetRightToolTip(), "Modify simulation properties");
	EXPECT_TRUE(splitLineDrawn());
	for (int y = 409; y <= 421; y++)
		EXPECT_EQ(Pixel(lineX, y), 0xB4B4B4u) << y;

	// Nobody signed in: the tooltips speak of the hard drive.
	Client::Ref().SetAuthUser(User());
	EXPECT_EQ(save->GetToolTip(), "Overwrite the open simulation on your hard drive.");
	EXPECT_EQ(save->GetRightToolTip(), "Save the simulation to your hard drive. Login to save online.");
}

TEST_F(BottomBarTest, EachHalfOfTheSplitButtonsHasItsOwnAction)
{
	SplitButton *save = view->GetSaveButton(), *login = view->GetLoginButton();
	const int left = 5, right = 100;

	// Signed in, with the user's own online save: the left half re-uploads at once, the right
	// half opens the upload form.
	Client::Ref().SetAuthUser(User(7, "bob"));
	Hold(6, "bob", 0);
	ClickOn(save, left);
	ClickOn(save, right);
	EXPECT_EQ(screens.opened, (std::vector<std::string>{"upload A save instant", "upload A save"}));

	screens.opened.clear();
	ClickOn(login, left);
	ClickOn(login, 60);
	EXPECT_EQ(screens.opened, (std::vector<std::string>{"login", "profile bob"}));

	// Nobody signed in, a file of the saves folder: the left half overwrites it, the right one
	// asks where to save.
	Client::Ref().SetAuthUser(User());
	std::filesystem::create_directories(saveDir->File("Vellisand/Saves"));
	std::string path = saveDir->File("Vellisand/Saves/mine.vsc");
	SaveFile current(path);
	current.SetDisplayName("mine");
	current.SetGameSave(controller->GetSimulation()->Save(true));
	Model()->SetSaveFile(&current);
	screens.opened.clear();
	ClickOn(save, left);
	EXPECT_TRUE(screens.opened.empty());
	EXPECT_TRUE(std::filesystem::exists(path));
	ClickOn(save, right);
	EXPECT_EQ(screens.opened, std::vector<std::string>{"save to disk mine"});
}

TEST_F(BottomBarTest, HoldingCtrlGivesTheBarItsOfflineLook)
{
	Client::Ref().SetAuthUser(User(7, "bob"));
	SplitButton *save = view->GetSaveButton();
	ui::Button *open = view->GetSearchButton();

	Ctrl(true);
	for (ui::Button *b : {(ui::Button *)save, open})
	{
		EXPECT_EQ(b->Appearance.BackgroundHover, White);
		EXPECT_EQ(b->Appearance.BackgroundInactive, White);
		EXPECT_EQ(b->Appearance.TextHover, Black);
		EXPECT_EQ(b->Appearance.TextInactive, Black);
	}
	EXPECT_TRUE(save->Enabled);
	EXPECT_EQ(save->GetToolTip(), "Overwrite the open simulation on your hard drive.");
	EXPECT_EQ(save->GetRightToolTip(), "Save the simulation to your hard drive.");
	EXPECT_EQ(open->GetToolTip(), "Open a simulation from your hard drive.");
	ClickOn(open);
	EXPECT_EQ(screens.opened, std::vector<std::string>{"local browser"});

	Ctrl(false);
	for (ui::Button *b : {(ui::Button *)save, open})
	{
		EXPECT_EQ(b->Appearance.BackgroundInactive, Black);
		EXPECT_EQ(b->Appearance.BackgroundHover, ui::Colour(20, 20, 20));
		EXPECT_EQ(b->Appearance.TextHover, White);
		EXPECT_EQ(b->Appearance.TextInactive, White);
	}
	EXPECT_TRUE(save->Enabled);
	EXPECT_EQ(save->GetToolTip(), "Re-upload the current simulation");
	EXPECT_EQ(save->GetRightToolTip(), "Upload a new simulation. Hold Ctrl to save offline.");
	EXPECT_EQ(open->GetToolTip(), "Find & open a simulation. Hold Ctrl to load offline saves.");
	screens.opened.clear();
	ClickOn(open);
	EXPECT_EQ(screens.opened, std::vector<std::string>{"search "});

	// A local file shows the save button's split only while ctrl is held.
	SaveFile file("somewhere.vsc");
	file.SetDisplayName("Local one");
	Model()->SetSaveFile(&file);
	EXPECT_FALSE(save->GetShowSplit());
	Ctrl(true);
	EXPECT_TRUE(save->GetShowSplit());
	Ctrl(false);
	EXPECT_FALSE(save->GetShowSplit());
}

TEST_F(BottomBarTest, TheLoginButtonNamesTheSignedInUser)
{
	SplitButton *login = view->GetLoginButton();
	Client::Ref().SetAuthUser(User(7, "bob"));
	EXPECT_EQ(login->GetText(), "bob");
	EXPECT_TRUE(login->GetShowSplit());
	EXPECT_EQ(login->GetToolTip(), "Sign into simulation server");
	EXPECT_EQ(login->GetRightToolTip(), "Edit profile");
	Client::Ref().SetAuthUser(User());
	EXPECT_EQ(login->GetText(), "[sign in]");
	EXPECT_FALSE(login->GetShowSplit());
	EXPECT_EQ(login->GetRightToolTip(), "Sign in to simulation server");
}
}

