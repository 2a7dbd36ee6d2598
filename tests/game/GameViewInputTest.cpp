// The game window's input as the engine delivers it: strokes in each draw mode with the
// modifier keys, snapping, the brush and zoom sizes, the zoom window, and the key table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "game/Brush.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/Tool.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
// Drives the game screen through the engine's mouse and key events and checks what reaches the
// tools, the model and the simulation. Recording tools sit in the left and middle slots and write
// each call as text into one shared list; a stroke test clears the list, plays a gesture and
// compares the text. Other tests leave the list alone and read the model, the view or the particle
// map after a key. Modifier state travels with each key event, so a test must send both the
// modifier key and the flags that go with it.
constexpr int KeyRightShift = 303, KeyLeftShift = 304, KeyLeftCtrl = 306, KeyLeftAlt = 308;

// A tool that writes down what it is asked to do.
class RecordingTool : public Tool
{
public:
	// Not owned. The fixture's recorders share one list, so it keeps the order of calls across
	// tools but does not say which tool was called.
	std::vector<std::string> *calls;
	// The identifier changes how a stroke is handled: with shift and ctrl held, a TEST_PT_ name
	// gets fills, while DEFAULT_TOOL_RECORD gets free points at strength 10.
	explicit RecordingTool(std::vector<std::string> *calls, std::string identifier = "TEST_PT_RECORD") :
		Tool(0, "REC", "", 255, 255, 255, identifier), calls(calls)
	{
	}
	static std::string At(ui::Point p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }
	// Reads the strength at the moment of the call, so a modifier pressed in mid-stroke shows up.
	// std::to_string prints six decimals, so 10 becomes "x10.000000".
	void Log(const std::string &what) { calls->push_back(what + " x" + std::to_string(strength)); }
	void Click(Simulation *, Brush *, ui::Point p) override { Log("click " + At(p)); }
	void Draw(Simulation *, Brush *, ui::Point p) override { Log("draw " + At(p)); }
	// The dragging flag is all that tells a segment of a free stroke from a straight line, so it
	// picks the word that is logged.
	void DrawLine(Simulation *, Brush *, ui::Point a, ui::Point b, bool dragging) override
	{
		Log(std::string(dragging ? "drag " : "line ") + At(a) + "-" + At(b));
	}
	void DrawRect(Simulation *, Brush *, ui::Point a, ui::Point b) override { Log("rect " + At(a) + "-" + At(b)); }
	void DrawFill(Simulation *, Brush *, ui::Point p) override { Log("fill " + At(p)); }
};

class GameViewInputTest : public GameScreenFixture
{
protected:
	// The recorders below keep this vector's address, so tests empty it in place between gestures.
	std::vector<std::string> calls;
	RecordingTool left{&calls};
	RecordingTool middle{&calls, "TEST_PT_MIDDLE"};
	RecordingTool toolKind{&calls, "DEFAULT_TOOL_RECORD"};
	GameView *view = nullptr;

	// The window must be shown before the mouse event at the end can reach it.
	// KeysThatSwitchTheGamesState calls this again after TearDown, so everything a test relies on
	// has to be set here.
	void SetUp() override
	{
		// The model writes its settings back into the client when it goes: start from the defaults.
		for (const char *group : {"Renderer", "Simulation", "Decoration"})
			Client::Ref().SetPref(group, Json::Value());
		GameScreenFixture::SetUp();
		view = controller->GetView();
		engine.ShowWindow(view);
		Model()->SetActiveTool(0, &left);
		Model()->SetActiveTool(2, &middle);
		engine.onMouseMove(300, 200);
	}

	void TearDown() override
	{
		GameScreenFixture::TearDown();
	}

	// Asks the controller on each call, so the pointer is right even after a test has torn the
	// screen down and set it up again.
	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }

	// The flags are sent as given and nothing is remembered between calls: holding shift takes
	// Press(KeyLeftShift, true), and later keys must repeat the flag.
	void Press(int key, bool shift = false, bool ctrl = false, bool alt = false)
	{
		// Codes below 256 double as the character, without applying shift: shift+z still sends
		// 'z'. Larger codes, such as the modifiers and function keys, send 0.
		engine.onKeyPress(key, key < 256 ? key : 0, shift, ctrl, alt);
	}
	// The flags describe what is still held after the release, so letting go of shift passes shift
	// as false.
	void Release(int key, bool shift = false, bool ctrl = false, bool alt = false)
	{
		engine.onKeyRelease(key, key < 256 ? key : 0, shift, ctrl, alt);
	}

	// Press at a, move to b, release at b, with no tick in between.
	void Drag(ui::Point a, ui::Point b, unsigned button = 1)
	{
		// The cursor goes to a first, so the stroke does not start with a jump from wherever the
		// last gesture ended.
		engine.onMouseMove(a.X, a.Y);
		engine.onMouseClick(a.X, a.Y, button);
		engine.onMouseMove(b.X, b.Y);
		engine.onMouseUnclick(b.X, b.Y, button);
	}
};

TEST_F(GameViewInputTest, EachDrawModeFollowsTheHeldModifierKeys)
{
	struct Case
	{
		const char *name;
		bool shift, ctrl;
		bool toolKind;
		// A free stroke logs a draw at the press, a drag for the move, then a drag of no length
		// and a click at the release. A line or rectangle logs once with both ends. A fill logs at
		// press, move and release, hence 120,110 twice.
		std::vector<std::string> expected;
	} cases[] = {
		{"points", false, false, false,
			{"draw 100,100 x1.000000", "drag 100,100-120,110 x1.000000", "drag 120,110-120,110 x1.000000",
				"click 120,110 x1.000000"}},
		{"line", true, false, false, {"line 100,100-120,110 x1.000000"}},
		{"rectangle", false, true, false, {"rect 100,100-120,110 x1.000000"}},
		{"fill", true, true, false, {"fill 100,100 x1.000000", "fill 120,110 x1.000000", "fill 120,110 x1.000000"}},
		{"points of a tool", true, true, true,
			{"draw 100,100 x10.000000", "drag 100,100-120,110 x10.000000", "drag 120,110-120,110 x10.000000",
				"click 120,110 x10.000000"}},
	};
	for (const Case &c : cases)
	{
		Model()->SetActiveTool(0, c.toolKind ? (Tool *)&toolKind : &left);
		if (c.shift)
			Press(KeyLeftShift, true);
		// Ctrl goes down with the shift flag repeated, so the cases with both keys report both as
		// held.
		if (c.ctrl)
			Press(KeyLeftCtrl, c.shift, true);
		calls.clear();
		Drag(ui::Point(100, 100), ui::Point(120, 110));
		EXPECT_EQ(calls, c.expected) << c.name;
		if (c.shift)
			Release(KeyLeftShift);
		if (c.ctrl)
			Release(KeyLeftCtrl);
	}
}

// The free stroke makes four tool calls and the line only one, yet each adds a single history
// entry, which gives 2.
TEST_F(GameViewInputTest, EveryStrokeRecordsOneUndoStep)
{
	Drag(ui::Point(100, 100), ui::Point(120, 110));
	Press(KeyLeftShift, true);
	Drag(ui::Point(100, 100), ui::Point(120, 110));
	Release(KeyLeftShift);
	EXPECT_EQ(Model()->GetHistory().size(), 2u);
}

// Ctrl alone gives 0.1, shift gives 10 even with ctrl held, and no modifier gives 1.
TEST_F(GameViewInputTest, FreeStrokesTakeTheModifierStrengthAndLinesDrawAtOne)
{
	Press(KeyLeftCtrl, false, true);
	EXPECT_FLOAT_EQ(Model()->GetToolStrength(), 0.1f);
	Press(KeyLeftShift, true, true);
	EXPECT_FLOAT_EQ(Model()->GetToolStrength(), 10.0f) << "shift wins over ctrl";
	Release(KeyLeftShift);
	Release(KeyLeftCtrl);
	EXPECT_FLOAT_EQ(Model()->GetToolStrength(), 1.0f);

	// Shift pressed during a free stroke changes the strength but not the stroke's mode.
	engine.onMouseMove(100, 100);
	engine.onMouseClick(100, 100, 1);
	Press(KeyRightShift, true);
	// Drops the draw logged by the press, so the list holds just the segment made after shift went
	// down. It reads "drag" and not "line" because the mode was fixed at the press.
	calls.clear();
	engine.onMouseMove(110, 100);
	EXPECT_EQ(calls, std::vector<std::string>{"drag 100,100-110,100 x10.000000"});
	engine.onMouseUnclick(110, 100, 1);
	Release(KeyRightShift);
}

// From 10,10 the end 30,14 is 20 across and 4 down, so the line becomes horizontal; 12,40 becomes
// vertical. At 30,28 the offsets 20 and 18 are close, and both become their mean, 19, which gives
// 29,29. A rectangle becomes a square the same way: 20 and 10 give 15, so it ends at 25,25.
TEST_F(GameViewInputTest, SnappedLinesAndRectanglesEndOnTheSnappedPoint)
{
	struct Case
	{
		int modifier;
		ui::Point end;
		std::string expected;
	} cases[] = {
		{KeyLeftShift, ui::Point(30, 14), "line 10,10-30,10 x1.000000"},
		{KeyLeftShift, ui::Point(12, 40), "line 10,10-10,40 x1.000000"},
		{KeyLeftShift, ui::Point(30, 28), "line 10,10-29,29 x1.000000"},
		{KeyLeftCtrl, ui::Point(30, 20), "rect 10,10-25,25 x1.000000"},
	};
	for (const Case &c : cases)
	{
		bool shift = c.modifier == KeyLeftShift;
		Press(c.modifier, shift, !shift);
		// Alt goes down after shift or ctrl and with that flag repeated. Held alone, alt would
		// sample instead of snapping.
		Press(KeyLeftAlt, shift, !shift, true);
		calls.clear();
		Drag(ui::Point(10, 10), c.end);
		EXPECT_EQ(calls, std::vector<std::string>{c.expected});
		Release(KeyLeftAlt);
		Release(c.modifier);
	}
}

TEST_F(GameViewInputTest, AltAloneMakesALeftClickSampleLikeTheMiddleButton)
{
	Press(KeyLeftAlt, false, false, true);
	calls.clear();
	engine.onMouseClick(50, 60, 1);
	engine.onMouseUnclick(50, 60, 1);
	ASSERT_FALSE(calls.empty());
	// The logged text is the same for either recorder, so the last tool is what shows that the
	// middle slot was used.
	EXPECT_EQ(Model()->GetLastTool(), &middle);
}

// The field is 612 wide and 384 high, so x 620 and y 400 are both outside. Such a press must leave
// no undo step either.
TEST_F(GameViewInputTest, PressesOutsideTheFieldDrawNothing)
{
	calls.clear();
	Drag(ui::Point(620, 100), ui::Point(625, 100));
	Drag(ui::Point(100, 400), ui::Point(100, 410));
	EXPECT_TRUE(calls.empty());
	EXPECT_TRUE(Model()->GetHistory().empty());
}

// The wheel adds its delta to both radii, or to x alone with shift. The bracket keys step by an
// amount that grows with the radius but is at least one: 50 goes to 60 while 4 goes to 5.
TEST_F(GameViewInputTest, TheWheelAndTheBracketKeysResizeTheBrush)
{
	Brush *brush = Model()->GetBrush();
	brush->SetRadius(ui::Point(4, 4));
	engine.onMouseWheel(100, 100, 1);
	EXPECT_EQ(brush->radius, ui::Point(5, 5));
	Press(KeyLeftShift, true);
	engine.onMouseWheel(100, 100, 2);
	EXPECT_EQ(brush->radius, ui::Point(7, 5)) << "shift: x only";
	Release(KeyLeftShift);

	brush->SetRadius(ui::Point(50, 4));
	Press(']');
	EXPECT_EQ(brush->radius, ui::Point(60, 5)) << "logarithmic steps";
	Press('[', false, false, true);
	EXPECT_EQ(brush->radius, ui::Point(59, 4)) << "alt: steps of one";
	// The x radius is already at its upper limit, so ] leaves it at 200 and two single steps bring
	// it to 198. The y radius stops at 0 and does not go negative.
	brush->SetRadius(ui::Point(200, 0));
	Press(']');
	Press('[', false, false, true);
	Press('[', false, false, true);
	EXPECT_EQ(brush->radius, ui::Point(198, 0));
}

// The factor is 256 divided by the size, rounded down, so the magnified window is at most 256
// pixels wide: size 44 gives 5 and size 41 gives 6. A logarithmic step takes 40 to 44 but 9 only
// to 8, and sizes 5 and 64 do not move further out.
TEST_F(GameViewInputTest, ZoomSizesStayBetweenFiveAndSixtyFour)
{
	struct Case
	{
		int size, delta;
		bool logarithmic;
		int expectedSize, expectedFactor;
	} cases[] = {
		{9, -1, true, 8, 32},
		{5, -1, true, 5, 51},
		{64, 1, true, 64, 4},
		{40, 1, true, 44, 5},
		{40, 1, false, 41, 6},
	};
	for (const Case &c : cases)
	{
		Model()->SetZoomSize(c.size);
		controller->AdjustZoomSize(c.delta, c.logarithmic);
		EXPECT_EQ(Model()->GetZoomSize(), c.expectedSize) << c.size;
		EXPECT_EQ(Model()->GetZoomFactor(), c.expectedFactor) << c.size;
	}
}

// The square is centred on the cursor: with size 32, 305,100 gives 289,84. At 606,380 the centred
// corner would be 590,364, so it is held at 612-32 and 384-32. The window is 32*8 = 256 wide and
// sits on the side away from the cursor.
TEST_F(GameViewInputTest, TheZoomWindowFollowsTheCursorUntilAClickPinsIt)
{
	Model()->SetZoomSize(32);
	Model()->SetZoomFactor(8);
	Press('z');
	EXPECT_TRUE(Model()->GetZoomEnabled());
	engine.onMouseMove(305, 100);
	engine.Tick();
	EXPECT_EQ(Model()->GetZoomPosition(), ui::Point(289, 84));
	EXPECT_EQ(Model()->GetZoomWindowPosition(), ui::Point(612 - 256, 0)) << "cursor on the left half";
	engine.onMouseMove(606, 380);
	engine.Tick();
	EXPECT_EQ(Model()->GetZoomPosition(), ui::Point(580, 352)) << "the square stays inside the field";
	EXPECT_EQ(Model()->GetZoomWindowPosition(), ui::Point(0, 0));

	// The wheel sizes the zoom while it follows; a click pins it and draws nothing.
	engine.onMouseWheel(606, 380, 1);
	EXPECT_EQ(Model()->GetZoomSize(), 33);
	calls.clear();
	engine.onMouseClick(606, 380, 1);
	engine.onMouseUnclick(606, 380, 1);
	EXPECT_TRUE(calls.empty());
	Release('z');
	EXPECT_TRUE(Model()->GetZoomEnabled()) << "a pinned zoom stays";
	engine.onMouseMove(100, 100);
	engine.Tick();
	EXPECT_EQ(Model()->GetZoomPosition().X, 580) << "a pinned zoom stays put";

	// z again follows; letting go with alt held keeps it.
	Press('z');
	// With alt flagged, the release leaves the zoom on although it was not pinned. The plain
	// release after it switches it off.
	Release('z', false, false, true);
	EXPECT_TRUE(Model()->GetZoomEnabled());
	Release('z');
	EXPECT_FALSE(Model()->GetZoomEnabled());
}

TEST_F(GameViewInputTest, CtrlZUndoesAndCtrlShiftZRedoesButNotDuringADrag)
{
	// A drag that ends where it began is a plain click, and it still records one step.
	Drag(ui::Point(100, 100), ui::Point(100, 100));
	ASSERT_EQ(Model()->GetHistoryPosition(), 1u);
	Press('z', false, true);
	EXPECT_EQ(Model()->GetHistoryPosition(), 0u);
	Press('z', true, true);
	EXPECT_EQ(Model()->GetHistoryPosition(), 1u);
	Press('z', false, true);
	Press('y', false, true);
	EXPECT_EQ(Model()->GetHistoryPosition(), 1u) << "ctrl+y redoes";

	// The press itself records the second step, so the position is already 2 while the button is
	// down and ctrl+z must leave it there.
	engine.onMouseClick(200, 200, 1);
	Press('z', false, true);
	EXPECT_EQ(Model()->GetHistoryPosition(), 2u) << "no undo while drawing";
	EXPECT_TRUE(Model()->GetZoomEnabled()) << "the zoom comes on instead";
	engine.onMouseUnclick(200, 200, 1);
}

// The area from 100 to 111 by 100 to 107 is 12 by 8 pixels, which makes 3 by 2 blocks of 4 pixels.
// The grain at 104,104 lies inside it whichever corner comes first.
TEST_F(GameViewInputTest, ASelectionReleasedInAnyCornerOrderCopiesTheSameArea)
{
	ASSERT_GE(Sim()->create_part(-1, 104, 104, PT_DUST), 0);
	for (auto [from, to] : {std::pair(ui::Point(100, 100), ui::Point(111, 107)),
		     std::pair(ui::Point(111, 107), ui::Point(100, 100)), std::pair(ui::Point(111, 100), ui::Point(100, 107))})
	{
		// Emptied in each round, so a save copied in the round before cannot satisfy the checks.
		Model()->SetClipboard(nullptr);
		Press('c', false, true);
		EXPECT_TRUE(view->GetPlacingSave());
		calls.clear();
		Drag(from, to);
		EXPECT_TRUE(calls.empty()) << "a selection draws nothing";
		EXPECT_FALSE(view->GetPlacingSave());
		ASSERT_NE(Model()->GetClipboard(), nullptr);
		EXPECT_EQ(Model()->GetClipboard()->blockWidth, 3);
		EXPECT_EQ(Model()->GetClipboard()->blockHeight, 2);
		EXPECT_EQ(Model()->GetClipboard()->particlesCount, 1);
	}
}

TEST_F(GameViewInputTest, ARightClickCancelsASelection)
{
	Press('x', false, true);
	ASSERT_TRUE(view->GetPlacingSave());
	// The release of button 3 is enough to cancel; no press has to come before it.
	engine.onMouseUnclick(100, 100, 3);
	EXPECT_FALSE(view->GetPlacingSave());
	EXPECT_EQ(Model()->GetClipboard(), nullptr);
}

TEST_F(GameViewInputTest, CutAndPasteThroughTheKeys)
{
	for (int x = 100; x < 104; x++)
		ASSERT_GE(Sim()->create_part(-1, x, 100, PT_DUST), 0);
	Press('x', false, true);
	Drag(ui::Point(100, 100), ui::Point(103, 103));
	// The map is indexed by row first, so this is the grain at x 101, y 100.
	EXPECT_EQ(Sim()->pmap[100][101], 0u);
	ASSERT_NE(Model()->GetClipboard(), nullptr);

	// Paste: the save follows the cursor and a left click puts it down, centred on the cursor.
	engine.onMouseMove(300, 200);
	Press('v', false, true);
	ASSERT_TRUE(view->GetPlacingSave());
	engine.onMouseMove(302, 202);
	engine.onMouseClick(302, 202, 1);
	engine.onMouseUnclick(302, 202, 1);
	EXPECT_FALSE(view->GetPlacingSave()) << "placing ends with the save put down";
	// Counts over an area much larger than the save, so the test does not depend on the exact spot
	// where the four grains land.
	int placed = 0;
	for (int x = 290; x < 320; x++)
		for (int y = 190; y < 215; y++)
			placed += Sim()->pmap[y][x] != 0;
	EXPECT_EQ(placed, 4);
}

TEST_F(GameViewInputTest, TheStampKeyBeginsAStampSelectionUnlessASecondFigureIsSteered)
{
	Press('s');
	EXPECT_TRUE(view->GetPlacingSave());
	engine.onMouseUnclick(100, 100, 3);
	ASSERT_FALSE(view->GetPlacingSave());

	ASSERT_GE(Sim()->create_part(-1, 200, 200, PT_STKM2), 0);
	Press('s');
	EXPECT_FALSE(view->GetPlacingSave()) << "the second figure takes the key";
	// Bit 0x08 of the figure's command follows the key: it is set by the press and cleared by the
	// release.
	EXPECT_EQ(Sim()->player2.command & 0x08, 0x08);
	Release('s');
	EXPECT_EQ(Sim()->player2.command & 0x08, 0);
	Press('s', false, true);
	EXPECT_TRUE(view->GetPlacingSave()) << "ctrl still selects";
}

TEST_F(GameViewInputTest, KeysThatSwitchTheGamesState)
{
	struct Case
	{
		const char *name;
		int key;
		bool shift, ctrl;
		std::function<int()> read;
		// A before of -2 means that the value is not checked ahead of the key, as for the active
		// menu and the intro ticks.
		int before, after;
	};
	// Each case runs on a new game screen, so the readers look the world up afresh.
	auto sim = [this] { return Sim(); };
	auto renderer = [this] { return Model()->GetRenderer(); };
	std::vector<Case> cases = {
		{"space pauses", ' ', false, false, [&] { return Model()->GetPaused(); }, 0, 1},
		{"; replace mode", ';', false, false, [&] { return sim()->replaceModeFlags; }, 0, 1},
		{"ctrl+; specific delete", ';', false, true, [&] { return sim()->replaceModeFlags; }, 0, 2},
		{"insert replace mode", 277, false, false, [&] { return sim()->replaceModeFlags; }, 0, 1},
		{"delete specific delete", 127, false, false, [&] { return sim()->replaceModeFlags; }, 0, 2},
		{"tab changes the brush", 9, false, false, [&] { return Model()->GetBrushID(); }, 0, 1},
		{"u ambient heat", 'u', false, false, [&] { return Model()->GetAHeatEnable(); }, 0, 1},
		{"n newtonian gravity", 'n', false, false, [&] { return Model()->GetNewtonianGrvity(); }, 0, 1},
		{"y air mode", 'y', false, false, [&] { return sim()->air->airMode; }, 0, 1},
		{"w gravity mode", 'w', false, false, [&] { return sim()->gravityMode; }, 0, 1},
		{"h hides the hud", 'h', false, false, [&] { return view->GetHudEnable(); }, 1, 0},
		{"d debug hud", 'd', false, false, [&] { return view->GetDebugHUD(); }, 0, 1},
		{"f3 debug hud", 284, false, false, [&] { return view->GetDebugHUD(); }, 0, 1},
		{"g grid size up", 'g', false, false, [&] { return renderer()->gridSize; }, 0, 1},
		{"shift+g grid size down", 'g', true, false, [&] { return renderer()->gridSize; }, 0, 9},
		{"ctrl+g gravity grid", 'g', false, true, [&] { return Model()->GetGravityGrid(); }, 0, 1},
		{"ctrl+b decoration off", 'b', false, true, [&] { return Model()->GetDecoration(); }, 1, 0},
		{"b opens the decoration menu", 'b', false, false, [&] { return Model()->GetActiveMenu(); }, -2, 15},
		{"f steps a frame and pauses", 'f', false, false, [&] { return Model()->GetPaused(); }, 0, 1},
		{"ctrl+h long intro", 'h', false, true, [&] { return view->GetIntroTicks(); }, -2, 0},
		{"f1 long intro", 282, false, false, [&] { return view->GetIntroTicks(); }, -2, 0},
		{"ctrl+x cut selection", 'x', false, true, [&] { return view->GetPlacingSave(); }, 0, 1},
		{"ctrl+c copy selection", 'c', false, true, [&] { return view->GetPlacingSave(); }, 0, 1},
	};
	for (const Case &c : cases)
	{
		// The framework has already run SetUp once, so each round first takes that screen down.
		// The last screen is left to the framework's own TearDown.
		TearDown();
		SetUp();
		if (c.before != -2)
		{
			EXPECT_EQ(c.read(), c.before) << c.name;
		}
		Press(c.key, c.shift, c.ctrl);
		EXPECT_EQ(c.read(), c.after) << c.name;
	}
}

TEST_F(GameViewInputTest, CtrlFHighlightsTheLeftElementAndSwitchesItOff)
{
	Tool *dust = Model()->GetToolFromIdentifier("DEFAULT_PT_DUST");
	ASSERT_NE(dust, nullptr);
	// SetUp leaves a recorder in the left slot, so a real element has to replace it before ctrl+f
	// has something to find.
	Model()->SetActiveTool(0, dust);
	Renderer *renderer = Model()->GetRenderer();
	Press('f', false, true);
	EXPECT_EQ(renderer->findingElement, PT_DUST);
	Press('f', false, true);
	EXPECT_EQ(renderer->findingElement, 0);
}

// One turn makes the 4 by 1 save 1 by 4. Shift+r and ctrl+shift+r must keep that shape; another
// quarter turn would swap the sides back.
TEST_F(GameViewInputTest, PlacingTurnsAndMovesTheSaveWithTheKeys)
{
	GameSave stamp(4, 1);
	controller->LoadStamp(&stamp);
	ASSERT_TRUE(view->GetPlacingSave());
	Press('r');
	EXPECT_EQ(Model()->GetPlaceSave()->blockWidth, 1);
	EXPECT_EQ(Model()->GetPlaceSave()->blockHeight, 4);
	Press('r', true);
	Press('r', true, true);
	EXPECT_EQ(Model()->GetPlaceSave()->blockWidth, 1);
	// The arrows move the save instead of the stick figure.
	Press(276);
	// The figure's command bit must stay clear, which shows that the key went to the save being
	// placed.
	EXPECT_EQ(Sim()->player.command & 0x01, 0);
	EXPECT_TRUE(view->GetPlacingSave());
	engine.onMouseUnclick(100, 100, 3);
}
}
