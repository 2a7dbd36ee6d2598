// The engine's window stack: placement, the dimmed saved frame, uncovering, and input
// hand-over to the top window.
#include "UiTestSupport.h"

#include <cstring>

using ui::Point;

namespace
{

// A window that paints its whole rectangle one colour.
class SolidWindow : public RecordingWindow
{
public:
	pixel colour;
	SolidWindow(Point position, Point size, pixel colour) : RecordingWindow(position, size), colour(colour) {}
	void OnDraw() override
	{
		// The base call writes the "draw" entry to the log. The dimming test counts these entries
		// to tell a fresh drawing from a saved picture.
		RecordingWindow::OnDraw();
		GetGraphics()->fillrect(Position.X, Position.Y, Size.X, Size.Y, PixR(colour), PixG(colour), PixB(colour), 255);
	}
};

struct PlacementCase
{
	// A given coordinate of -1 asks for centring on that axis alone; placed is the position
	// expected once the window is shown.
	Point given, size, placed;
};

class EnginePlacementTest : public UiTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(EnginePlacementTest, ShowWindowCentresOnlyTheCoordinatesThatAreMinusOne)
{
	RecordingWindow window(GetParam().given, GetParam().size);
	engine.ShowWindow(&window);
	EXPECT_EQ(window.Position, GetParam().placed);
	EXPECT_EQ(engine.GetWindow(), &window);
}

// The frame is 629 by 424. A width of 240 gives (629 - 240) / 2 = 194 and a height of 25 gives
// (424 - 25) / 2 = 199, fractions dropped. The 630 by 430 window is larger than the frame: integer
// division takes -1 / 2 to 0 and -6 / 2 to -3.
INSTANTIATE_TEST_SUITE_P(Cases, EnginePlacementTest,
						 ::testing::Values(PlacementCase{{-1, -1}, {240, 60}, {194, 182}},
										   PlacementCase{{-1, 10}, {240, 60}, {194, 10}},
										   PlacementCase{{7, -1}, {100, 25}, {7, 199}},
										   PlacementCase{{-1, -1}, {630, 430}, {0, -3}},
										   PlacementCase{{5, 6}, {10, 10}, {5, 6}}));

using EngineTest = UiTest;

TEST_F(EngineTest, FadeAlphaRisesFrom5To84OverTwentyFrames)
{
	// Steps count from 1, so expected[0] belongs to step 1. The rises vary between 5 and 3, so the
	// values are listed one by one.
	const int expected[] = {5, 10, 14, 19, 24, 29, 33, 38, 42, 46, 50, 54, 58, 62, 66, 70, 74, 77, 81, 84};
	for (int step = 1; step <= 20; step++)
		EXPECT_EQ(ui::Engine::FadeAlpha(step), expected[step - 1]) << step;
}

TEST_F(EngineTest, CoveredWindowIsShownDimmedStepByStepAndStaysAt84)
{
	SolidWindow game(Point(0, 0), Point(629, 424), 0xFFFFFF);
	engine.ShowWindow(&game);
	// The game has to be drawn before it is covered, since the saved frame is what later draws
	// dim.
	engine.Draw();
	EXPECT_EQ(At(300, 5), 0xFFFFFFu);

	SolidWindow dialog(Point(-1, -1), Point(100, 50), 0x00FF00);
	engine.ShowWindow(&dialog);
	// The two extra 84s check that the fade stops after its twentieth step.
	const int alphas[] = {5, 10, 14, 19, 24, 29, 33, 38, 42, 46, 50, 54, 58, 62, 66, 70, 74, 77, 81, 84, 84, 84};
	for (int alpha : alphas)
	{
		engine.Draw();
		// Alpha 5 gives 63750 >> 8 = 249 and alpha 84 gives 43605 >> 8 = 170. Each step starts
		// from the untouched saved white; blending over the previous result would darken it much
		// faster.
		unsigned channel = (255u * (255 - alpha)) >> 8; // black blended over the saved white
		// The dialog is centred at (264, 187) and is 100 by 50, so (300, 5) shows only the saved
		// frame while (314, 211) lies within the dialog.
		EXPECT_EQ(At(300, 5), PixRGB(channel, channel, channel)) << alpha;
		EXPECT_EQ(At(314, 211), 0x00FF00u); // the dialog itself is drawn undimmed on top
	}
	// A single "draw" entry after all those frames shows that a covered window is not drawn again;
	// "blur" comes from being covered.
	EXPECT_EQ(game.log, EventLog({"draw", "blur"}));
}

TEST_F(EngineTest, SavedFrameIsTheLastFrameDrawnIncludingItsDimming)
{
	SolidWindow game(Point(0, 0), Point(629, 424), 0xFFFFFF);
	engine.ShowWindow(&game);
	engine.Draw();
	SolidWindow first(Point(10, 10), Point(20, 20), 0x0000FF);
	engine.ShowWindow(&first);
	engine.Draw(); // white dimmed with alpha 5
	SolidWindow second(Point(100, 100), Point(20, 20), 0xFF0000);
	engine.ShowWindow(&second);
	engine.Draw();
	// The second dialog saves a frame whose white is already 249, and its own first step takes
	// that to 62250 >> 8 = 243.
	unsigned once = (255u * 250) >> 8;
	unsigned twice = (once * 250) >> 8;
	EXPECT_EQ(At(300, 5), PixRGB(twice, twice, twice));
	// The first dialog was drawn at full strength into that saved frame, so its blue is dimmed
	// once, to 249.
	EXPECT_EQ(At(15, 15), PixRGB(0, 0, (255u * 250) >> 8)); // the first dialog, now covered
	// Three windows are open but the stack holds two, because the top window is kept apart from
	// those it covers. The pointer positions match the covered windows, while prevBuffers is one
	// shorter.
	EXPECT_EQ(engine.windows.size(), 2u);
	EXPECT_EQ(engine.prevBuffers.size(), 1u);
	EXPECT_EQ(engine.mousePositions.size(), 2u);
}

TEST_F(EngineTest, FullFrameWindowOverTheGameIsDrawnOnAClearedSurface)
{
	SolidWindow game(Point(0, 0), Point(629, 424), 0xFFFFFF);
	engine.ShowWindow(&game);
	engine.Draw();
	// This window paints nothing, so the zeros below can only come from the clearing. A dimmed
	// saved frame would have left 249 at these points.
	RecordingWindow screen(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&screen);
	engine.Draw();
	EXPECT_EQ(At(300, 5), 0u);
	EXPECT_EQ(At(0, 0), 0u);
}

TEST_F(EngineTest, CloseWindowOnAnEmptyStackReportsTrueAndLeavesNoTopWindow)
{
	RecordingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	// True means that no window is left. Closing a window that uncovers another returns false.
	EXPECT_TRUE(engine.CloseWindow());
	EXPECT_EQ(engine.GetWindow(), nullptr);
	// Fills the frame with a non-zero pattern, so that a zero pixel proves that drawing clears the
	// frame even without a window.
	std::memset(graphics->frame, 0x7F, sizeof(pixel) * 629 * 424);
	engine.Draw();
	EXPECT_EQ(At(10, 10), 0u);
	EXPECT_TRUE(game.log.empty());
}

TEST_F(EngineTest, UncoveredWindowGetsFocusThenOneMoveWithThePointersTravel)
{
	RecordingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	// The pointer position at the time the dialog opens is the start of the travel reported when
	// it closes.
	Move(10, 10);
	RecordingWindow dialog(Point(-1, -1), Point(50, 50));
	engine.ShowWindow(&dialog);
	Move(50, 70);
	// Drops the entries from the first move and from being covered, leaving just what closing the
	// dialog causes.
	game.log.clear();
	EXPECT_FALSE(engine.CloseWindow());
	EXPECT_EQ(engine.GetWindow(), &game);
	// The last two numbers are the travel while covered: 50 - 10 = 40 and 70 - 10 = 60. It arrives
	// as one move, after the focus.
	EXPECT_EQ(game.log, EventLog({"focus", "move 50 70 40 60"}));
	EXPECT_EQ(engine.lastBuffer, nullptr);
	EXPECT_EQ(engine.mousexp, 50);
	EXPECT_EQ(engine.mouseyp, 70);
}

TEST_F(EngineTest, InputGoesToTheTopWindowOnly)
{
	RecordingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	RecordingWindow dialog(Point(100, 100), Point(50, 50));
	engine.ShowWindow(&dialog);
	// Being covered has already logged an entry, so the log is emptied before the input starts.
	game.log.clear();
	Move(110, 120);
	Press(110, 120, 1);
	Release(110, 120, 1);
	engine.onMouseWheel(110, 120, -1);
	Key(27, 27);
	engine.Tick();
	engine.onClose();
	EXPECT_TRUE(game.log.empty());
	// The one Key call accounts for three entries, with the exit attempt between press and
	// release. The tick shows 0.000000 because the time step is zero here.
	EXPECT_EQ(dialog.log, EventLog({"move 110 120 110 120", "down 110 120 1", "up 110 120 1", "wheel 110 120 -1",
								   "key 27", "tryexit 1", "keyup 27", "tick 0.000000", "exit"}));
}

// A window that notes, for each key press, whether the engine called it a repeat.
class RepeatNotingWindow : public RecordingWindow
{
public:
	EventLog keys;
	using RecordingWindow::RecordingWindow;
	// Replaces the recording version, so key presses of this window appear in keys.
	void OnKeyPress(int key, unsigned short, bool, bool, bool) override
	{
		// Has to be asked inside the handler, as the engine answers true only while it delivers a
		// repeat.
		bool repeat = Singleton<ui::Engine>::Ref().KeyRepeat();
		keys.push_back((repeat ? "repeat " : "key ") + std::to_string(key));
	}
};

TEST_F(EngineTest, ARepeatReachesOnlyTheWindowThatGotThePress)
{
	RepeatNotingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	engine.onKeyPress('z', 'z', false, false, false);
	// The sixth argument marks the press as a repeat of a key that is held down.
	engine.onKeyPress('z', 'z', false, false, false, true);
	EXPECT_FALSE(engine.KeyRepeat()) << "only while the repeat is handled";
	RepeatNotingWindow dialog(Point(100, 100), Point(50, 50));
	engine.ShowWindow(&dialog);
	engine.onKeyPress('z', 'z', false, false, false, true);
	EXPECT_TRUE(dialog.keys.empty()) << "the key went down before the dialog opened";
	engine.onKeyPress('x', 'x', false, false, false);
	engine.onKeyPress('x', 'x', false, false, false, true);
	engine.CloseWindow();
	// The dialog got the press of x, so the game must not see its repeat after the dialog has
	// closed.
	engine.onKeyPress('x', 'x', false, false, false, true);
	// 122 is the code of z and 120 that of x. Each window has exactly its own press and the repeat
	// that followed it while it was on top.
	EXPECT_EQ(game.keys, EventLog({"key 122", "repeat 122"}));
	EXPECT_EQ(dialog.keys, EventLog({"key 120", "repeat 120"}));
}

TEST_F(EngineTest, ButtonMaskFollowsPressesAndReleases)
{
	RecordingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	Press(5, 5, 1);
	// Button n sets bit n - 1: button 1 adds 1 and button 2 adds 2, so both together give 3, and
	// releasing button 1 leaves 2.
	EXPECT_EQ(engine.mouseButtonsDown, 1u);
	Press(5, 5, 2);
	EXPECT_EQ(engine.mouseButtonsDown, 3u);
	Release(5, 5, 1);
	EXPECT_EQ(engine.mouseButtonsDown, 2u);
	Release(5, 5, 2);
	EXPECT_EQ(engine.mouseButtonsDown, 0u);
}

TEST_F(EngineTest, EventsWithoutATopWindowOnlyKeepTheirBookkeeping)
{
	// No window is shown, so each call has to cope with a null top window while still tracking the
	// pointer and the buttons.
	Move(30, 40);
	Press(30, 40, 1);
	Release(30, 40, 1);
	engine.onMouseWheel(30, 40, 1);
	Key(13, 13);
	engine.Tick();
	engine.Draw();
	engine.onClose();
	EXPECT_EQ(engine.GetMouseX(), 30);
	EXPECT_EQ(engine.GetMouseY(), 40);
	EXPECT_EQ(engine.mouseButtonsDown, 0u);
}

TEST_F(EngineTest, ClicksDoNotMoveTheStoredPointer)
{
	RecordingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	Move(12, 13);
	// The press and release carry a position far from the last move; the stored pointer has to
	// stay where the move left it.
	Press(200, 300, 1);
	Release(200, 300, 1);
	EXPECT_EQ(engine.GetMouseX(), 12);
	EXPECT_EQ(engine.GetMouseY(), 13);
}

TEST_F(EngineTest, RunningBreakAndTheTimeStep)
{
	EXPECT_TRUE(engine.Running());
	engine.Break();
	EXPECT_TRUE(engine.Broken());
	engine.UnBreak();
	EXPECT_FALSE(engine.Broken());
	engine.Exit();
	EXPECT_FALSE(engine.Running());
	// Begin makes the engine run again after Exit.
	engine.Begin(629, 424);
	EXPECT_TRUE(engine.Running());

	RecordingWindow game(Point(0, 0), Point(629, 424));
	engine.ShowWindow(&game);
	engine.Tick();
	EXPECT_EQ(game.log, EventLog({"tick 0.000000"}));
	EXPECT_NE(engine.lastTick, 0u);
}

TEST_F(EngineTest, SetFpsGivesSixtyOverTheRate)
{
	engine.SetFps(30);
	EXPECT_FLOAT_EQ(engine.dt, 2.0f);
	EXPECT_FLOAT_EQ(engine.GetFps(), 30.0f);
	// With the limit at 2 the same rate gives a step of 1 instead of 60 / 30 = 2.
	engine.FpsLimit = 2;
	engine.SetFps(30);
	EXPECT_FLOAT_EQ(engine.dt, 1.0f);
	// Puts back the limit and the zero step, which tests expecting "tick 0.000000" depend on.
	engine.FpsLimit = 60;
	engine.dt = 0;
}

TEST_F(EngineTest, StartingValuesOfTheSettingsTheScreensRead)
{
	// A separate engine is needed, as the fixture's own one is already running.
	ui::Engine fresh;
	EXPECT_EQ(fresh.Scale, 1);
	EXPECT_FALSE(fresh.Fullscreen);
	EXPECT_EQ(fresh.depth3d, 0);
	EXPECT_TRUE(fresh.FastQuit);
	EXPECT_FALSE(fresh.running);
	EXPECT_FLOAT_EQ(fresh.FpsLimit, 60.0f);
	EXPECT_EQ(fresh.GetWindow(), nullptr);
}

TEST_F(EngineTest, DrawAdvancesTheFrameCounterModulo7200)
{
	// 7199 is the last value before the wrap: 7199 + 1 = 7200, which becomes 0.
	engine.FrameIndex = 7199;
	engine.Draw();
	EXPECT_EQ(engine.FrameIndex, 0);
}

}
