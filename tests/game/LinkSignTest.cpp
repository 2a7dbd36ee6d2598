// Clicks on link signs as the player makes them: each kind of link, the sign tool's left click
// that edits instead of following, releases that end elsewhere; and the arrow keys that steer
// the first stick figure until they are let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameViewFixture.h"
#include "ParticleCount.h"
#include "RecordingScreens.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "common/FakeOpener.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/SignWindow.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int KeyEscape = 27, KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276;
const char *const Forum = "http://forum.example";

class LinkSignTest : public GameViewFixture
{
protected:
	gametest::ScreensRecorder screens;
	FakeOpener opener;

	void SetUp() override
	{
		Client::Ref().SetPref("ForumAddress", Json::Value(Forum));
		GameViewFixture::SetUp();
		controller->GetModel()->SetPaused(true);
	}

	void TearDown() override
	{
		GameViewFixture::TearDown();
		Client::Ref().SetPref("ForumAddress", Json::Value());
	}

	Simulation *Sim() { return controller->GetSimulation(); }

	// A sign at (x, y) and the middle of its label box.
	ui::Point PlaceSign(const std::string &text, int x, int y)
	{
		Sim()->signs.push_back(sign(text, x, y, sign::Left));
		sign &placed = Sim()->signs.back();
		int x0, y0, w, h;
		placed.pos(placed.getText(Sim()), x0, y0, w, h);
		return ui::Point(x0 + w / 2, y0 + h / 2);
	}

	// A press at a and a release at b, moving between them, with the given button.
	void Press(ui::Point a, ui::Point b, unsigned button = 1)
	{
		engine.onMouseMove(a.X, a.Y);
		engine.onMouseClick(a.X, a.Y, button);
		engine.onMouseMove(b.X, b.Y);
		engine.onMouseUnclick(b.X, b.Y, button);
	}

	int Count(int type) { return gametest::CountParticles(*Sim(), type); }

	void Key(int key, bool press)
	{
		if (press)
			engine.onKeyPress(key, 0, false, false, false);
		else
			engine.onKeyRelease(key, 0, false, false, false);
	}
};

TEST_F(LinkSignTest, AClickOnEachKindOfLinkDoesWhatItsLetterSays)
{
	struct Case
	{
		const char *text;
		std::vector<std::string> screens;
		std::string address; // opened in the browser
	} cases[] = {
		{"{c:123|Open}", {"preview 123 0"}, ""},
		{"{c:0|Nothing}", {}, ""},
		{"{s:sand castle|Find}", {"search sand castle"}, ""},
		{"{t:4567|Thread}", {}, std::string(Forum) + "/Discussions/Thread/View.html?Thread=4567"},
	};
	for (const Case &c : cases)
	{
		Sim()->signs.clear();
		screens.opened.clear();
		ui::Point label = PlaceSign(c.text, 200, 100);
		Press(label, label);
		EXPECT_EQ(screens.opened, c.screens) << c.text;
		if (!c.address.empty())
		{
			EXPECT_TRUE(opener.WaitFor(c.address)) << c.text;
		}
		EXPECT_EQ(Count(PT_DUST), 0) << c.text << ": the click draws nothing";
	}
}

TEST_F(LinkSignTest, ASparkLinkSparksTheConductorAtTheSignsOwnPosition)
{
	ASSERT_GE(Sim()->create_part(-1, 200, 100, PT_METL), 0);
	ui::Point label = PlaceSign("{b|Spark}", 200, 100);
	ASSERT_NE(label, ui::Point(200, 100));
	Press(label, label);
	int at = Sim()->pmap[100][200];
	EXPECT_EQ(TYP(at), PT_SPRK);
	EXPECT_EQ(Sim()->parts[ID(at)].ctype, PT_METL);
	EXPECT_EQ(Count(PT_DUST), 0);
}

TEST_F(LinkSignTest, AnOrdinarySignIsDrawnOverLikeTheField)
{
	ui::Point label = PlaceSign("Just a label", 200, 100);
	Press(label, label);
	EXPECT_GT(Count(PT_DUST), 0);
	EXPECT_TRUE(screens.opened.empty());
}

TEST_F(LinkSignTest, TheSignToolEditsALinkWithTheLeftButtonAndFollowsItWithTheRight)
{
	controller->SetActiveTool(0, "DEFAULT_UI_SIGN");
	ui::Point label = PlaceSign("{c:123|Open}", 200, 100);
	Press(label, label, 1);
	EXPECT_TRUE(screens.opened.empty());
	auto *editor = dynamic_cast<SignWindow *>(engine.GetWindow());
	ASSERT_NE(editor, nullptr) << "the left click opens the sign for editing";
	engine.onKeyPress(KeyEscape, 0, false, false, false);
	engine.onKeyRelease(KeyEscape, 0, false, false, false);
	engine.Tick();
	ASSERT_EQ(engine.GetWindow(), view);

	Press(label, label, 3);
	EXPECT_EQ(screens.opened, std::vector<std::string>{"preview 123 0"});
}

TEST_F(LinkSignTest, AReleaseOverAnotherLinkFollowsThatOneAndOverTheFieldNothing)
{
	ui::Point first = PlaceSign("{s:first|First}", 100, 100);
	ui::Point second = PlaceSign("{c:77|Second}", 300, 200);
	Press(first, second);
	EXPECT_EQ(screens.opened, std::vector<std::string>{"preview 77 0"});

	screens.opened.clear();
	Press(first, ui::Point(400, 300));
	EXPECT_TRUE(screens.opened.empty());
	EXPECT_EQ(Count(PT_DUST), 0) << "nothing was drawn on the way";
}

TEST_F(LinkSignTest, LettingGoOfTheArrowsClearsWhatTheySteeredTheFirstFigure)
{
	playerst &figure = Sim()->player;
	Key(KeyLeft, true);
	Key(KeyRight, true);
	Key(KeyUp, true);
	EXPECT_EQ(figure.command, 0x07);
	// Letting go of either side clears both sides and keeps up and down.
	Key(KeyLeft, false);
	EXPECT_EQ(figure.lastCommand, 0x07);
	EXPECT_EQ(figure.command, 0x04);
	Key(KeyDown, true);
	EXPECT_EQ(figure.command, 0x0C);
	Key(KeyUp, false);
	EXPECT_EQ(figure.command, 0x08);
	Key(KeyDown, false);
	EXPECT_EQ(figure.command, 0x00);

	Key(KeyRight, true);
	EXPECT_EQ(figure.command, 0x02);
	// A save being placed takes the arrows, but their release still clears the figure.
	GameSave stamp(4, 4);
	controller->LoadStamp(&stamp);
	ASSERT_TRUE(view->GetPlacingSave());
	Key(KeyRight, false);
	EXPECT_EQ(figure.lastCommand, 0x02);
	EXPECT_EQ(figure.command, 0x00);
	engine.onMouseUnclick(100, 100, 3);
}
}
