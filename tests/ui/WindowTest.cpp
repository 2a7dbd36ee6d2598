// Event routing inside a window: which components hear an event, in which order and in which
// coordinates; focus, hover, stop and halt, SelfDestruct, and the okay and cancel keys.
#include "UiTestSupport.h"

#include "ui/Button.h"

using ui::Point;

namespace
{

// The window's corner sits at 100, 50 on the screen, so a pointer at 170, 60 is at 70, 10 in
// window coordinates. The expected numbers in these tests rest on that shift.
class WindowTest : public UiWindowTest
{
protected:
	WindowTest()
	{
		windowPosition = Point(100, 50);
		windowSize = Point(200, 100);
	}

	EventLog log;

	// The window takes the component over: tests delete one themselves only after removing it by
	// pointer. The log is shared, so its entries also show the order between components.
	RecordingComponent *Add(const std::string &name, Point position, Point size)
	{
		RecordingComponent *component = new RecordingComponent(name, &log, position, size);
		window->AddComponent(component);
		return component;
	}
};

// The press lands at 70, 10 in the window, inside the disabled component. Focus is taken from left
// without passing to anything, and left hears the down although the pointer is outside it.
TEST_F(WindowTest, ClickOnADisabledComponentFocusesNothingAndStillReachesTheEnabledOnes)
{
	RecordingComponent *left = Add("left", Point(0, 0), Point(50, 50));
	RecordingComponent *disabled = Add("disabled", Point(60, 0), Point(50, 50));
	RecordingComponent *hidden = Add("hidden", Point(120, 0), Point(50, 50));
	disabled->Enabled = false;
	hidden->Visible = false;
	window->FocusComponent(left);
	Press(170, 60);
	EXPECT_EQ(window->GetFocused(), nullptr);
	EXPECT_EQ(log, EventLog({"left down 70 10"}));
	EXPECT_EQ(window->log, EventLog({"down 170 60 1"}));
}

// A click is given in component coordinates (30 - 20 = 10 for above), a down or up in window
// coordinates (30, 30). Presses run from the last added to the first, and only the topmost hit
// gets the click.
TEST_F(WindowTest, TheLastAddedOfTwoOverlappingComponentsTakesTheClickAndTheFirstEndsHovered)
{
	RecordingComponent *below = Add("below", Point(0, 0), Point(50, 50));
	RecordingComponent *above = Add("above", Point(20, 20), Point(50, 50));
	Move(130, 80);
	EXPECT_EQ(window->GetHovered(), below);
	log.clear();
	Press(130, 80);
	EXPECT_EQ(window->GetFocused(), above);
	EXPECT_EQ(log, EventLog({"above click 10 10", "above down 30 30", "below down 30 30"}));
	log.clear();
	Release(130, 80);
	EXPECT_EQ(log, EventLog({"above unclick 10 10", "above up 30 30", "below up 30 30"}));
}

TEST_F(WindowTest, MovesGiveMovedInsideEnterAndLeaveInComponentCoordinates)
{
	Add("c", Point(10, 10), Point(20, 20));
	Move(105, 55); // outside
	// 115, 65 is 15, 15 in the window and 5, 5 in the component. Crossing the border adds an enter
	// after moved and inside, while the next move, still within, brings no second enter.
	Move(115, 65); // in
	Move(117, 66); // still in
	Move(140, 90); // out
	EXPECT_EQ(EntriesOf(log, "c"), EventLog({"moved -5 -5", "moved 5 5", "inside 5 5", "enter 5 5", "moved 7 6",
											 "inside 7 6", "moved 30 30", "leave 30 30"}));
	EXPECT_EQ(Starting(window->log, "move").size(), 4u);
}

// The second move ends at 60, 70 in the window, over neither component, yet first stays hovered
// and so is drawn after second despite being added earlier. Draw positions are screen coordinates:
// 100 + 20 = 120.
TEST_F(WindowTest, HoveredIsKeptWhenThePointerLeavesAndDrawnAfterTheOthers)
{
	RecordingComponent *first = Add("first", Point(0, 0), Point(10, 10));
	Add("second", Point(20, 0), Point(10, 10));
	Move(105, 55);
	Move(160, 120);
	EXPECT_EQ(window->GetHovered(), first);
	log.clear();
	window->log.clear();
	engine.Draw();
	EXPECT_EQ(window->log, EventLog({"draw"}));
	EXPECT_EQ(log, EventLog({"second draw 120 50", "first draw 100 50"}));
}

TEST_F(WindowTest, FocusedComponentIsDrawnLastAndHiddenOnesNotAtAll)
{
	RecordingComponent *a = Add("a", Point(0, 0), Point(10, 10));
	Add("b", Point(20, 0), Point(10, 10));
	RecordingComponent *c = Add("c", Point(40, 0), Point(10, 10));
	c->Visible = false;
	window->FocusComponent(a);
	engine.Draw();
	EXPECT_EQ(log, EventLog({"b draw 120 50", "a draw 100 50"}));
}

TEST_F(WindowTest, CullingSkipsComponentsOffTheFrameOnlyWhenUnculledDrawingIsOff)
{
	Add("off", Point(600, 0), Point(10, 10)); // at x 700
	Add("edge", Point(-110, 0), Point(10, 10)); // right edge at x 0 is still on
	engine.Draw();
	EXPECT_EQ(log, EventLog({"off draw 700 50", "edge draw -10 50"}));
	log.clear();
	// The flag is on until here, which is why the first draw reached both components.
	window->UnculledDrawing = false;
	engine.Draw();
	EXPECT_EQ(log, EventLog({"edge draw -10 50"}));
}

struct OutsideCase
{
	// Where the press lands, in screen coordinates.
	int x, y;
	bool exits;
};

class WindowOutsideTest : public WindowTest, public ::testing::WithParamInterface<OutsideCase>
{
};

TEST_P(WindowOutsideTest, ClickThatHitsNothingOutsideTheWindowAsksToExit)
{
	Press(GetParam().x, GetParam().y);
	// The two checks together demand either exactly one "tryexit 0" or no exit request at all; the
	// first alone would let a request with another argument pass in the cases that must not exit.
	EXPECT_EQ(Starting(window->log, "tryexit") == EventLog({"tryexit 0"}), GetParam().exits);
	EXPECT_EQ(Starting(window->log, "tryexit").empty(), !GetParam().exits);
}

// Both borders count as inside: x from 100 to 300 and y from 50 to 150. One pixel further, at 99,
// 301, 49 or 151, the press asks to exit.
INSTANTIATE_TEST_SUITE_P(Edges, WindowOutsideTest,
						 ::testing::Values(OutsideCase{99, 60, true}, OutsideCase{100, 60, false},
										   OutsideCase{300, 60, false}, OutsideCase{301, 60, true},
										   OutsideCase{150, 49, true}, OutsideCase{150, 150, false},
										   OutsideCase{150, 151, true}, OutsideCase{150, 100, false}));

TEST_F(WindowTest, AComponentOutsideTheWindowStillTakesItsClickInsteadOfTheExit)
{
	// This covers x 50 to 90 on the screen, left of the window. The press at 60, 60 is -40, 10 in
	// the window and 10, 10 in the component.
	Add("outside", Point(-50, 0), Point(40, 40));
	Press(60, 60);
	EXPECT_EQ(log[0], "outside click 10 10");
	EXPECT_TRUE(Starting(window->log, "tryexit").empty());
}

// Removes a component from the window from inside a press.
class RemovingComponent : public RecordingComponent
{
public:
	// Not owned: the test deletes it, and must keep it alive while presses can still reach this
	// component.
	ui::Component *victim;
	RemovingComponent(EventLog *log, ui::Component *victim)
		: RecordingComponent("remover", log, Point(0, 0), Point(50, 50)), victim(victim)
	{
	}
	void OnMouseDown(int x, int y, unsigned b) override
	{
		// Recorded before the removal, so the log shows this down even though the window's loop
		// ends right after it.
		RecordingComponent::OnMouseDown(x, y, b);
		GetParentWindow()->RemoveComponent(victim);
	}
};

TEST_F(WindowTest, RemovingAComponentStopsTheEventsComponentLoopsUntilTheNextTick)
{
	RecordingComponent *victim = Add("victim", Point(60, 0), Point(10, 10));
	Add("low", Point(80, 0), Point(10, 10));
	// Added last so that it hears the press first; low and victim are still waiting for their down
	// when the removal happens.
	window->AddComponent(new RemovingComponent(&log, victim));
	Press(110, 60);
	EXPECT_EQ(log, EventLog({"remover click 10 10", "remover down 10 10"}));
	EXPECT_EQ(window->GetComponentCount(), 2u);
	log.clear();
	window->log.clear();
	// Until the tick the window itself still hears events, but its components hear none.
	Release(110, 60);
	EXPECT_TRUE(log.empty());
	EXPECT_EQ(window->log, EventLog({"up 110 60 1"}));
	engine.Tick();
	log.clear();
	// The remover asks for the same removal again here. The victim is no longer in the list, so
	// the loop is not stopped and low gets its down as well.
	Press(180, 55);
	EXPECT_EQ(log, EventLog({"low click 0 5", "remover down 80 5", "low down 80 5"}));
	delete victim;
}

TEST_F(WindowTest, RemovingTheFocusedAndHoveredComponentClearsBoth)
{
	RecordingComponent *a = Add("a", Point(0, 0), Point(10, 10));
	// The move makes a hovered and the press focuses it, so the removal has both to clear.
	Move(105, 55);
	Press(105, 55);
	ASSERT_EQ(window->GetFocused(), a);
	ASSERT_EQ(window->GetHovered(), a);
	window->RemoveComponent(a);
	EXPECT_EQ(window->GetFocused(), nullptr);
	EXPECT_EQ(window->GetHovered(), nullptr);
	EXPECT_EQ(a->GetParentWindow(), window); // it keeps its window pointer
	EXPECT_TRUE(window->Stopped());
	window->RemoveComponent(a); // not in the list: nothing happens
	delete a;
}

TEST_F(WindowTest, EscapeReachesTheFocusedComponentThenTheWindowThenTryExit)
{
	RecordingComponent *box = Add("box", Point(0, 0), Point(10, 10));
	window->FocusComponent(box);
	window->log.clear();
	// The argument of the exit request tells its causes apart: 1 for Escape here, 0 for a click
	// outside the window.
	engine.onKeyPress(27, 27, false, false, false);
	EXPECT_EQ(log, EventLog({"box key 27"}));
	EXPECT_EQ(window->log, EventLog({"key 27", "tryexit 1"}));
}

TEST_F(WindowTest, EnterAndKeypadEnterAskToOkayEvenAfterAHalt)
{
	engine.onKeyPress(13, 13, false, false, false);
	window->Halt();
	// After the halt the window logs no key entry for this press, but the okay request still
	// comes.
	engine.onKeyPress(271, 13, false, false, false);
	EXPECT_EQ(window->log, EventLog({"key 13", "tryokay 0", "tryokay 0"}));
}

namespace
{
class CountingAction : public ui::ButtonAction
{
public:
	// Points to a counter owned by the test.
	int *count;
	explicit CountingAction(int *count) : count(count) {}
	void ActionCallback(ui::Button *) override { (*count)++; }
};
}

TEST_F(WindowTest, EnterPressesTheOkayButtonAndEscapeTheCancelButtonUnlessDisabled)
{
	int okays = 0, cancels = 0;
	ui::Button *okay = new ui::Button(Point(0, 0), Point(40, 16), "OK");
	ui::Button *cancel = new ui::Button(Point(50, 0), Point(40, 16), "Cancel");
	okay->SetActionCallback(new CountingAction(&okays));
	cancel->SetActionCallback(new CountingAction(&cancels));
	window->AddComponent(okay);
	window->AddComponent(cancel);
	// Adding a button does not give it a role; these two assignments tie Enter and Escape to the
	// buttons.
	window->OkayButton = okay;
	window->CancelButton = cancel;
	Key(13, 13);
	Key(27, 27);
	EXPECT_EQ(okays, 1);
	EXPECT_EQ(cancels, 1);
	okay->Enabled = false;
	Key(13, 13);
	EXPECT_EQ(okays, 1);
	Press(50, 50); // outside: the default exit does nothing for a click
	EXPECT_EQ(cancels, 1);
}

// Focus survives hiding and disabling: the third key arrives without focusing box again. Key sends
// a press and a release, hence two entries.
TEST_F(WindowTest, KeysGoOnlyToAnEnabledVisibleFocusedComponent)
{
	RecordingComponent *box = Add("box", Point(0, 0), Point(10, 10));
	window->FocusComponent(box);
	box->Visible = false;
	Key(97, 'a');
	box->Visible = true;
	box->Enabled = false;
	Key(98, 'b');
	box->Enabled = true;
	Key(99, 'c');
	EXPECT_EQ(log, EventLog({"box key 99", "box keyup 99"}));
}

TEST_F(WindowTest, WheelGoesInsideToTheTopmostHitUnlessItIsDisabledAndToAllEnabledOnes)
{
	Add("under", Point(0, 0), Point(50, 50));
	RecordingComponent *cover = Add("cover", Point(0, 0), Point(50, 50));
	// A disabled cover still blocks: under gets the plain wheel event but no wheelinside, although
	// the pointer is over it too.
	cover->Enabled = false;
	engine.onMouseWheel(110, 60, 1);
	EXPECT_EQ(log, EventLog({"under wheel 10 10"}));
	log.clear();
	cover->Enabled = true;
	engine.onMouseWheel(110, 60, 1);
	EXPECT_EQ(log, EventLog({"cover wheelinside 10 10", "cover wheel 10 10", "under wheel 10 10"}));
	EXPECT_EQ(Starting(window->log, "wheel").size(), 2u);
}

// The pointer is at 20, 20 in the window, so b is hovered at 10, 10. Disabled c is passed over for
// the hover but still ticked, and ticks run in the order of adding, opposite to presses.
TEST_F(WindowTest, TickHoversTheTopmostEnabledComponentUnderThePointerThenTicksAllInOrder)
{
	Add("a", Point(0, 0), Point(50, 50));
	RecordingComponent *b = Add("b", Point(10, 10), Point(50, 50));
	RecordingComponent *c = Add("c", Point(10, 10), Point(50, 50));
	c->Enabled = false;
	b->Visible = false; // hover looks at Enabled only
	Move(120, 70);
	log.clear();
	engine.Tick();
	EXPECT_EQ(log, EventLog({"b hover 10 10", "a tick 0.000000", "b tick 0.000000", "c tick 0.000000"}));
}

TEST_F(WindowTest, AComponentAddedUnderTheRestingPointerIsEnteredAtOnceButNotOnItsEdge)
{
	Move(110, 60);
	Add("inside", Point(5, 5), Point(10, 10));
	// The pointer rests at 10, 60 - 50 = 10 in the window, so it is at x 0 of this component. That
	// is not enough for an enter, while a click at x 0 does count, as the removal test above
	// shows.
	Add("edge", Point(10, 0), Point(10, 10));
	Add("again", Point(0, 0), Point(20, 20));
	EXPECT_EQ(log, EventLog({"inside enter 5 5", "again enter 10 10"}));
	RecordingComponent *owned = Add("owned", Point(0, 0), Point(5, 5));
	window->AddComponent(owned); // already in a window: not appended again
	EXPECT_EQ(window->GetComponentCount(), 4u);
}

// A button whose action ends its window.
class SelfDestructAction : public ui::ButtonAction
{
public:
	ui::Window *window;
	explicit SelfDestructAction(ui::Window *window) : window(window) {}
	void ActionCallback(ui::Button *) override
	{
		// Closing comes first so that the window below is the engine's top one again, which the
		// test checks after the release.
		window->CloseActiveWindow();
		window->SelfDestruct();
	}
};

TEST_F(WindowTest, SelfDestructInAButtonActionDeletesTheWindowBeforeTheReleaseReturns)
{
	bool deleted = false;
	RecordingWindow *dialog = new RecordingWindow(Point(10, 10), Point(100, 100));
	dialog->deleted = &deleted;
	EventLog dialogLog;
	// Fills the dialog beneath the button and would hear the release after it. Its empty log shows
	// that the loop ends once the window is gone.
	dialog->AddComponent(new RecordingComponent("low", &dialogLog, Point(0, 0), Point(100, 100)));
	ui::Button *button = new ui::Button(Point(10, 10), Point(40, 16), "Close");
	button->SetActionCallback(new SelfDestructAction(dialog));
	dialog->AddComponent(button);
	dialog->MakeActiveWindow();
	ASSERT_EQ(engine.GetWindow(), dialog);
	Move(30, 30);
	Press(30, 30);
	// Drops the entries of the move and the press, so that only the release is judged.
	dialogLog.clear();
	Release(30, 30);
	EXPECT_TRUE(deleted);
	EXPECT_TRUE(dialogLog.empty());
	EXPECT_EQ(engine.GetWindow(), window);
}

TEST_F(WindowTest, MakeActiveWindowDoesNotShowTheTopWindowAgainAndCloseActiveWindowOnlyClosesTheTop)
{
	window->MakeActiveWindow();
	// The list stays empty although a window is showing, so it does not count the current top one.
	EXPECT_TRUE(engine.windows.empty());
	// Lives on the stack, so it has to be closed before the test ends.
	RecordingWindow other(Point(0, 0), Point(10, 10));
	EXPECT_FALSE(other.CloseActiveWindow());
	other.MakeActiveWindow();
	EXPECT_FALSE(window->CloseActiveWindow());
	EXPECT_TRUE(other.CloseActiveWindow());
	EXPECT_EQ(engine.GetWindow(), window);
}

TEST_F(WindowTest, RemoveComponentByIndexDeletesIt)
{
	Add("a", Point(0, 0), Point(10, 10));
	Add("b", Point(0, 0), Point(10, 10));
	// The u suffix picks the index overload; a plain 0 would convert equally well to a null
	// pointer and be ambiguous. This form deletes the component, unlike removal by pointer.
	window->RemoveComponent(0u);
	ASSERT_EQ(window->GetComponentCount(), 1u);
	EXPECT_EQ(static_cast<RecordingComponent *>(window->GetComponent(0))->name, "b");
}

}
