// The element search as the player meets it: results for a query in three tiers (the name
// itself, names starting with it, names containing it), at most 84 buttons in rows of seven,
// picks into the slot of the mouse button used, the ctrl+shift favourite and the ctrl+alt
// replace-mode element, Return, OK, Close and Escape, and the fading tool tip. Opened from the
// game screen it lists every tool of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/SaveDirectory.h"
#include "common/Singleton.h"
#include "game/Favorite.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameScreenFixture.h"
#include "game/GameView.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "screens/GameScreenSet.h"
#include "screens/local/elementsearch/ElementSearchActivity.h"
#include "simulation/Simulation.h"
#include "ui/UiTestSupport.h"

namespace
{

// The centred window's top-left corner on the 629 x 424 screen.
constexpr int WX = (629 - 236) / 2, WY = (424 - 302) / 2;
constexpr int KeyLeftShift = 304, KeyLeftCtrl = 306, KeyLeftAlt = 308;
constexpr int LeftButton = 1, MiddleButton = 2, RightButton = 3;

// Runs each test against a full game screen. The fixture owns the controller; model is borrowed
// from it, and search points at the open search window. search must be null once that window has
// gone, because TearDown deletes whatever it still finds open there.
class ElementSearchTest : public UiTest
{
protected:
	std::unique_ptr<GameController> controller;
	GameModel *model = nullptr;
	ElementSearchActivity *search = nullptr;

	void SetUp() override
	{
		UiTest::SetUp();
		// These steps come before the controller is built, so the game starts from them and not
		// from what an earlier test left behind.
		SetSaveDirSource({});
		InstallGameScreens();
		ForgetGamePreferences();
		controller = std::make_unique<GameController>();
		model = controller->GetModel();
		engine.ShowWindow(controller->GetView());
	}
	void TearDown() override
	{
		// The null check matters: with no window open and search already null, the two pointers
		// would compare equal. A search left open, for example after a failed assertion, is taken
		// off the engine first and deleted after that.
		if (engine.GetWindow() == search && search)
		{
			engine.CloseWindow();
			delete search;
		}
		// Closes whatever still lies above the game view while the controller exists, and stops at
		// the view or when no window is left.
		while (engine.GetWindow() && engine.GetWindow() != controller->GetView())
			engine.CloseWindow();
		controller.reset();
		GameController::SetScreensFactory({});
		UiTest::TearDown();
	}

	// Opens the search as the game screen does, over every tool of the game.
	void OpenFromGame()
	{
		controller->OpenElementSearch();
		// The cast gives null when another kind of window is on top. ASSERT then leaves only this
		// helper, not the test that called it.
		search = dynamic_cast<ElementSearchActivity *>(engine.GetWindow());
		ASSERT_NE(search, nullptr);
	}
	// Compares pointers without following search, so it can still be asked after the window has
	// ended.
	bool Shown() const { return engine.GetWindow() == search; }

	// Finds the result buttons by their type, which leaves out OK and Close, and keeps component
	// order. Fetch them again after each query, because a new query replaces the buttons.
	std::vector<ToolButton *> Results()
	{
		std::vector<ToolButton *> found;
		for (unsigned i = 0; i < search->GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ToolButton *>(search->GetComponent(i)))
				found.push_back(button);
		return found;
	}
	std::vector<std::string> ResultIds()
	{
		std::vector<std::string> ids;
		for (ToolButton *button : Results())
			ids.push_back(button->GetIdentifier());
		return ids;
	}
	// The screen centre of a result button.
	ui::Point Centre(ToolButton *button)
	{
		// Half of a 30 x 18 button. The first result at (10, 50) in a window at (196, 61) gives
		// (221, 120).
		return ui::Point(WX + button->Position.X + 15, WY + button->Position.Y + 9);
	}
	// Clicks the first result with this identifier. It must be among the buttons currently shown,
	// so tests usually narrow the list with a query first.
	void ClickResult(const std::string &identifier, unsigned mouseButton)
	{
		for (ToolButton *button : Results())
			if (button->GetIdentifier() == identifier)
			{
				ui::Point at = Centre(button);
				Click(at.X, at.Y, mouseButton);
				return;
			}
		// This records a failure without stopping the test.
		ADD_FAILURE() << identifier << " is not among the results";
	}
	// Each press carries only its own key's modifier flag: holding Ctrl and then Shift sends Shift
	// alone in the second event. A combination therefore depends on the window remembering the
	// earlier press.
	void Hold(int key) { engine.onKeyPress(key, 0, key == KeyLeftShift, key == KeyLeftCtrl, key == KeyLeftAlt); }
	void ReleaseKey(int key) { engine.onKeyRelease(key, 0, false, false, false); }
	// The tick after a pick or a close ends the window.
	void TickClosed()
	{
		engine.Tick();
		EXPECT_FALSE(Shown());
		// Cleared so that TearDown does not delete a window that has already ended.
		search = nullptr;
	}
	Tool *ToolOf(const std::string &identifier) { return model->GetToolFromIdentifier(identifier); }
};

// A search over a small list of tools made here, so the names are known.
class ElementSearchOrderTest : public ElementSearchTest
{
protected:
	// The search works on plain pointers to these tools, so they have to outlive it.
	std::vector<std::unique_ptr<Tool>> owned;

	void OpenOver(const std::vector<std::string> &names)
	{
		std::vector<Tool *> tools;
		for (const std::string &name : names)
		{
			owned.push_back(std::make_unique<Tool>(0, name, "about " + name, 10, 20, 30, "ID_" + name));
			// The pointer stays valid while owned grows, since only the unique_ptrs move and not
			// the tools.
			tools.push_back(owned.back().get());
		}
		// No ShowWindow is needed: constructing the search makes it the top window.
		search = new ElementSearchActivity(controller.get(), tools);
	}
	void TearDown() override
	{
		// The base class deletes a search that is still open, and only then may its tools go.
		ElementSearchTest::TearDown();
		owned.clear();
	}
};

TEST_F(ElementSearchOrderTest, ResultsComeInThreeTiersEachInListOrder)
{
	OpenOver({"STNE", "QSAND", "SANDX", "SAND", "sand", "PSAND", "SANDY", "WATR", "", "SAN"});
	struct Case
	{
		const char *query;
		std::vector<std::string> names;
	};
	// For "san", SAN leads although it is last in the list, because it matches whole. SANDX, SAND,
	// sand and SANDY start with it, and QSAND and PSAND merely contain it. Case is ignored
	// throughout. The empty query skips the tiers: the tool with the empty name keeps its place
	// instead of leading as an exact match.
	const Case cases[] = {
		{"sand", {"SAND", "sand", "SANDX", "SANDY", "QSAND", "PSAND"}},
		{"SaNd", {"SAND", "sand", "SANDX", "SANDY", "QSAND", "PSAND"}},
		{"san", {"SAN", "SANDX", "SAND", "sand", "SANDY", "QSAND", "PSAND"}},
		{"s", {"STNE", "SANDX", "SAND", "sand", "SANDY", "SAN", "QSAND", "PSAND"}},
		{"dx", {"SANDX"}},
		{"atr", {"WATR"}},
		{"zzz", {}},
		{"", {"STNE", "QSAND", "SANDX", "SAND", "sand", "PSAND", "SANDY", "WATR", "", "SAN"}}, // list order
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::string("query \"") + c.query + "\"");
		search->searchTools(c.query);
		std::vector<std::string> expected;
		for (const std::string &name : c.names)
			expected.push_back("ID_" + name);
		EXPECT_EQ(ResultIds(), expected);
		// An empty result list has no first tool, so it is checked apart from the name comparison.
		if (c.names.empty())
			EXPECT_EQ(search->GetFirstResult(), nullptr);
		else
			EXPECT_EQ(search->GetFirstResult()->GetName(), c.names[0]);
	}
}

TEST_F(ElementSearchOrderTest, TypingInTheBoxSearchesAndResultButtonsShowTheirTool)
{
	OpenOver({"DUST", "SAND", "QSAND"});
	EXPECT_TRUE(Shown());
	EXPECT_EQ(search->Position, ui::Point(WX, WY));
	Type("Sa");
	EXPECT_EQ(ResultIds(), (std::vector<std::string>{"ID_SAND", "ID_QSAND"}));
	ToolButton *first = Results()[0];
	EXPECT_EQ(first->Position, ui::Point(10, 50));
	EXPECT_EQ(first->Size, ui::Point(30, 18));
	EXPECT_EQ(first->GetText(), "SAND"); // no icon: the name
	EXPECT_EQ(first->GetToolTip(), "about SAND");
	EXPECT_EQ(first->Appearance.BackgroundInactive, ui::Colour(10, 20, 30, 255));
	EXPECT_EQ(first->GetSelectionState(), -1);
	// Columns are 31 pixels apart, the button's 30 and a gap of one: 10 + 31 = 41.
	EXPECT_EQ(Results()[1]->Position, ui::Point(41, 50));
	Key(8);
	Key(8);
	EXPECT_EQ(Results().size(), 3u);
}

TEST_F(ElementSearchOrderTest, ReplacedResultsUnderThePointerAreGoneFromTheWindow)
{
	OpenOver({"DUST", "SAND", "QSAND"});
	// The pointer rests on a button that the next query removes. The ticks, draws and the small
	// move that follow would run into any reference the window still held to it.
	Move(WX + 10 + 5, WY + 50 + 5); // over the first result
	engine.Tick();
	Type("sand");
	engine.Tick();
	engine.Draw();
	Move(WX + 10 + 6, WY + 50 + 5);
	Type("\b\b\b\b");
	engine.Tick();
	engine.Draw();
	EXPECT_EQ(Results().size(), 3u);
	EXPECT_EQ(search->GetComponentCount(), 4u + 3u); // title, box, OK, Close and the results
}

TEST_F(ElementSearchTest, AnEmptyQueryShowsTheFirst84ToolsInRowsOfSeven)
{
	// Builds the expected order independently: the menus' tools, menu by menu, then the unlisted
	// ones.
	std::vector<Tool *> all;
	for (Menu *menu : model->GetMenuList())
		for (Tool *tool : menu->GetToolList())
			all.push_back(tool);
	for (Tool *tool : model->GetUnlistedTools())
		all.push_back(tool);
	// With 84 tools or fewer, the limit would not be put to the test.
	ASSERT_GT(all.size(), 84u);

	OpenFromGame();
	std::vector<ToolButton *> results = Results();
	ASSERT_EQ(results.size(), 84u);
	for (size_t i = 0; i < results.size(); i++)
	{
		EXPECT_EQ(results[i]->GetIdentifier(), all[i]->GetIdentifier());
		// The last button, i = 83, is in column 6 and row 11, at (10 + 186, 50 + 209) = (196,
		// 259).
		EXPECT_EQ(results[i]->Position, ui::Point(10 + 31 * (int)(i % 7), 50 + 19 * (int)(i / 7))) << i;
	}
	EXPECT_EQ(search->GetFirstResult(), all[0]);
	// Tools with an icon show it instead of their name.
	EXPECT_NE(results[0]->Appearance.GetTexture(), nullptr);
	EXPECT_EQ(results[0]->GetText(), "");
}

TEST_F(ElementSearchTest, ButtonsShowTheSlotsTheirToolsAreIn)
{
	controller->SetActiveTool(0, ToolOf("DEFAULT_PT_WATR"));
	controller->SetActiveTool(1, ToolOf("DEFAULT_PT_WATR"));
	controller->SetActiveTool(2, ToolOf("DEFAULT_PT_DUST"));
	OpenFromGame();
	search->searchTools("WATR");
	EXPECT_EQ(Results()[0]->GetIdentifier(), "DEFAULT_PT_WATR");
	EXPECT_EQ(Results()[0]->GetSelectionState(), 0); // the left slot is checked first
	search->searchTools("DUST");
	EXPECT_EQ(Results()[0]->GetSelectionState(), 2);
	search->searchTools("STNE");
	EXPECT_EQ(Results()[0]->GetSelectionState(), -1);
}

TEST_F(ElementSearchTest, AClickPicksIntoTheSlotOfItsMouseButtonAndCloses)
{
	const struct
	{
		unsigned mouseButton;
		// Slots do not follow the button numbers: right is button 3 but slot 1, middle is button 2
		// but slot 2.
		int slot;
	} cases[] = {{LeftButton, 0}, {RightButton, 1}, {MiddleButton, 2}};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.slot);
		OpenFromGame();
		Type("dust");
		engine.Tick();
		ClickResult("DEFAULT_PT_DUST", c.mouseButton);
		EXPECT_EQ(controller->GetActiveTool(c.slot), ToolOf("DEFAULT_PT_DUST"));
		EXPECT_TRUE(Shown()); // closed on the next tick
		TickClosed();
		EXPECT_EQ(engine.GetWindow(), controller->GetView());
	}
}

TEST_F(ElementSearchTest, ReturnPicksTheFirstResultIntoTheLeftSlotWhateverIsHeld)
{
	OpenFromGame();
	Type("watr");
	// With these keys held, OK would add a favourite. Return ignores them and fills the left slot.
	Hold(KeyLeftCtrl);
	Hold(KeyLeftShift);
	Key(13, 13);
	EXPECT_EQ(controller->GetActiveTool(0), ToolOf("DEFAULT_PT_WATR"));
	EXPECT_FALSE(Singleton<Favorite>::Ref().IsFavorite("DEFAULT_PT_WATR"));
	TickClosed();

	// Without results Return only closes.
	Tool *before = controller->GetActiveTool(0);
	OpenFromGame();
	Type("no such tool");
	Key(271);
	EXPECT_EQ(controller->GetActiveTool(0), before);
	TickClosed();
}

TEST_F(ElementSearchTest, CtrlShiftWithOKAddsTheFirstResultToTheFavourites)
{
	Tool *before = controller->GetActiveTool(0);
	OpenFromGame();
	Type("gold");
	engine.Tick();
	Hold(KeyLeftCtrl);
	Hold(KeyLeftShift);
	Click(WX + 118 + 50, WY + 287 + 7); // OK
	EXPECT_TRUE(Singleton<Favorite>::Ref().IsFavorite("DEFAULT_PT_GOLD"));
	EXPECT_EQ(controller->GetActiveTool(0), before);
	// The Favorites menu lists it now.
	std::vector<Tool *> favourites = model->GetMenuList()[FavoritesMenu]->GetToolList();
	// Exactly one entry also shows that no favourite was left over from before.
	ASSERT_EQ(favourites.size(), 1u);
	EXPECT_EQ(favourites[0], ToolOf("DEFAULT_PT_GOLD"));
	TickClosed();
	// The favourites live in a singleton that outlasts this fixture, so the test takes its entry
	// out again and rebuilds the menu to match.
	Singleton<Favorite>::Ref().RemoveFavorite("DEFAULT_PT_GOLD");
	controller->RebuildFavoritesMenu();
}

TEST_F(ElementSearchTest, CtrlAltPutsAnElementIntoTheReplaceModeSlotButNotAWall)
{
	OpenFromGame();
	Type("watr");
	engine.Tick();
	Hold(KeyLeftCtrl);
	Hold(KeyLeftAlt);
	ClickResult("DEFAULT_PT_WATR", RightButton);
	EXPECT_EQ(controller->GetActiveTool(3), ToolOf("DEFAULT_PT_WATR"));
	// The right button would normally fill slot 1; with Ctrl+Alt the element goes to slot 3
	// instead.
	EXPECT_NE(controller->GetActiveTool(1), ToolOf("DEFAULT_PT_WATR"));
	EXPECT_EQ(controller->GetSimulation()->replaceModeSelected, ToolOf("DEFAULT_PT_WATR")->toolID);
	TickClosed();

	// A wall tool goes into the clicked button's slot.
	OpenFromGame();
	Hold(KeyLeftCtrl);
	Hold(KeyLeftAlt);
	ToolButton *wall = nullptr;
	// No query is typed, so the wall has to be among the first 84 tools. The 11 compared
	// characters are the whole prefix.
	for (ToolButton *button : Results())
		if (!wall && button->GetIdentifier().compare(0, 11, "DEFAULT_WL_") == 0)
			wall = button;
	ASSERT_NE(wall, nullptr);
	ClickResult(wall->GetIdentifier(), RightButton);
	// The button can still be read here because the window lasts until the next tick.
	EXPECT_EQ(controller->GetActiveTool(1), ToolOf(wall->GetIdentifier()));
	EXPECT_NE(controller->GetActiveTool(3), ToolOf(wall->GetIdentifier()));
	TickClosed();
}

TEST_F(ElementSearchTest, ReleasedModifiersPickPlainly)
{
	OpenFromGame();
	Type("dust");
	engine.Tick();
	Hold(KeyLeftCtrl);
	Hold(KeyLeftShift);
	ReleaseKey(KeyLeftShift);
	ReleaseKey(KeyLeftCtrl);
	ClickResult("DEFAULT_PT_DUST", LeftButton);
	EXPECT_EQ(controller->GetActiveTool(0), ToolOf("DEFAULT_PT_DUST"));
	EXPECT_FALSE(Singleton<Favorite>::Ref().IsFavorite("DEFAULT_PT_DUST"));
	TickClosed();
}

TEST_F(ElementSearchTest, CloseEscapeAndOKWithoutResults)
{
	OpenFromGame();
	Type("no such tool");
	engine.Tick();
	EXPECT_TRUE(Results().empty());
	Click(WX - 30, WY + 100); // outside: nothing
	engine.Tick();
	EXPECT_TRUE(Shown());
	// Return differs here: without results it closes the window.
	Click(WX + 118 + 50, WY + 287 + 7); // OK with no results: the window stays
	engine.Tick();
	EXPECT_TRUE(Shown());
	Click(WX + 50, WY + 287 + 7); // Close
	TickClosed();

	OpenFromGame();
	Key(27);
	TickClosed();
}

TEST_F(ElementSearchTest, TheToolTipFadesInByTwoAndOutByOnePerTick)
{
	OpenFromGame();
	ToolButton *first = Results()[0];
	ui::Point at = Centre(first);
	Move(at.X, at.Y);
	for (int tick = 1; tick <= 3; tick++)
	{
		engine.Tick();
		EXPECT_EQ(search->GetToolTipPresence(), 2 * tick);
	}
	// 73 ticks at two each would make 146, so the value has met its limit by now.
	for (int tick = 0; tick < 70; tick++)
		engine.Tick();
	EXPECT_EQ(search->GetToolTipPresence(), 120); // it stops rising past 119
	graphics->clearrect(-1, -1, 630, 425);
	engine.Draw();
	bool drawn = false;
	// One white pixel is enough, wherever the glyphs fall. The strip starts at row 372, below the
	// window's last row 362, so the window's own white frame cannot be mistaken for the text.
	for (int x = 10; x < 200 && !drawn; x++)
		for (int y = 372; y < 384; y++)
			drawn = drawn || At(x, y) == 0xFFFFFFu;
	EXPECT_TRUE(drawn) << "the tool tip is drawn at (10, 372) in white";

	Move(WX + 100, WY + 10); // off every button
	engine.Tick();
	EXPECT_EQ(search->GetToolTipPresence(), 119);
	engine.Tick();
	EXPECT_EQ(search->GetToolTipPresence(), 118);
}

TEST_F(ElementSearchTest, DrawsItsFrameAndTheResultsFrame)
{
	OpenFromGame();
	// A grey backdrop tells pixels the window cleared to black from those it left alone.
	graphics->fillrect(0, 0, 629, 424, 100, 100, 100, 255);
	search->OnDraw();
	EXPECT_EQ(At(WX, WY), 0xFFFFFFu);
	EXPECT_EQ(At(WX + 235, WY + 301), 0xFFFFFFu);
	EXPECT_EQ(At(WX + 1, WY + 1), 0u); // cleared inside
	EXPECT_EQ(At(WX - 1, WY - 1), 0u);
	EXPECT_EQ(At(WX - 2, WY - 2), 0x646464u); // the clear leaves its own edge
	// The frame is white at alpha 180 over black: 45900 >> 8 is 179, not 180.
	int frame = (255 * 180 + 0 * 75) >> 8;
	pixel grey = (pixel)((frame << 16) | (frame << 8) | frame);
	EXPECT_EQ(At(WX + 8, WY + 48), grey);
	// The frame spans columns 8 to 227 and rows 48 to 278, leaving one free pixel around the 7 x
	// 12 grid of buttons, which covers 10 to 225 and 50 to 276.
	EXPECT_EQ(At(WX + 8 + 219, WY + 48 + 230), grey);
	EXPECT_EQ(At(WX + 9, WY + 49), 0u);
}

} // namespace
