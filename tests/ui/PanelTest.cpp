// Panels: children drawn into the panel's own buffer and clipped to its rectangle, the copy
// to a frame the panel only partly lies on, and pointer events forwarded in panel coordinates.
#include "UiTestSupport.h"

#include "ui/Button.h"
#include "ui/Panel.h"

#include <cstring>

using ui::Point;

namespace
{

// A component that fills its rectangle with one colour.
class Block : public RecordingComponent
{
public:
	pixel colour;
	Block(std::string name, EventLog *log, Point position, Point size, pixel colour)
		: RecordingComponent(name, log, position, size), colour(colour)
	{
	}
	void Draw(const Point &at) override
	{
		// Logs the position handed over by the panel before painting, so tests can check the
		// coordinates as well as the pixels.
		RecordingComponent::Draw(at);
		GetGraphics()->fillrect(at.X, at.Y, Size.X, Size.Y, PixR(colour), PixG(colour), PixB(colour), 255);
	}
};

// A panel that records its own X hooks.
class RecordingPanel : public ui::Panel
{
public:
	// Shared with the children of the panel, so entries of both end up in one list and are told
	// apart by their prefix.
	EventLog *log;
	RecordingPanel(EventLog *log, Point position, Point size) : ui::Panel(position, size), log(log) {}
	void XOnMouseClick(int x, int y, unsigned) override { log->push_back(Event("panel xclick", x, y)); }
	void XOnMouseDown(int x, int y, unsigned) override { log->push_back(Event("panel xdown", x, y)); }
	void XOnMouseWheelInside(int x, int y, int) override { log->push_back(Event("panel xwheelinside", x, y)); }
	void XOnMouseHover(int x, int y) override { log->push_back(Event("panel xhover", x, y)); }
	void XOnKeyPress(int key, unsigned short, bool, bool, bool) override
	{
		log->push_back("panel xkey " + std::to_string(key));
	}
};

class PanelTest : public UiWindowTest
{
protected:
	PanelTest()
	{
		// Set in the constructor because the base SetUp, which runs later, needs them for the
		// window.
		windowPosition = Point(100, 50);
		windowSize = Point(300, 300);
	}

	EventLog log;
	RecordingPanel *panel = nullptr;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		// With the window at (100, 50) the panel starts at frame (110, 70). Most positions below
		// follow from this.
		panel = new RecordingPanel(&log, Point(10, 20), Point(100, 80));
		window->AddComponent(panel);
	}
};

TEST_F(PanelTest, ChildrenAreClippedToThePanelRectangle)
{
	// Reaches from -20 to 179 on both axes, beyond the 100 by 80 panel on every side.
	panel->AddChild(new Block("big", &log, Point(-20, -20), Point(200, 200), 0x336699));
	engine.Draw();
	// The panel covers frame x 110..209 and y 70..149.
	EXPECT_EQ(At(110, 70), 0x336699u);
	EXPECT_EQ(At(209, 149), 0x336699u);
	EXPECT_EQ(At(109, 70), 0u);
	EXPECT_EQ(At(210, 100), 0u);
	EXPECT_EQ(At(150, 150), 0u);
	EXPECT_EQ(At(150, 69), 0u);
	EXPECT_EQ(Starting(log, "big draw"), EventLog({"big draw -20 -20"}));
}

TEST_F(PanelTest, ChildrenDrawShiftedByTheViewportAndInvisibleOnesNotAtAll)
{
	panel->AddChild(new Block("a", &log, Point(0, 40), Point(10, 10), 0xFF0000));
	Block *hidden = new Block("hidden", &log, Point(20, 0), Point(10, 10), 0x00FF00);
	hidden->Visible = false;
	panel->AddChild(hidden);
	panel->AddChild(new Block("gone", &log, Point(0, 500), Point(10, 10), 0x0000FF));
	// The viewport is added to a child's position: 40 - 30 = 10 in the panel, which is frame row
	// 70 + 10 = 80.
	panel->ViewportPosition = Point(0, -30);
	engine.Draw();
	EXPECT_EQ(Starting(log, "a draw"), EventLog({"a draw 0 10"}));
	EXPECT_TRUE(Starting(log, "hidden").empty());
	EXPECT_TRUE(Starting(log, "gone").empty()); // below the frame: culled
	EXPECT_EQ(At(110, 80), 0xFF0000u);
	EXPECT_EQ(At(130, 70), 0u);
}

TEST_F(PanelTest, APanelPartlyOffTheFrameCopiesOnlyWhatIsOnIt)
{
	// In the frame these are (-50, 50), (0, 380), (350, -10) and (400, 350), so the panel hangs
	// over the left, bottom, top and again the bottom edge.
	for (Point position : {Point(-150, 0), Point(-100, 330), Point(250, -60), Point(300, 300)})
	{
		panel->Position = position; // the window is at (100, 50)
		// Drops the pointer to the block deleted at the end of the previous round.
		panel->children.clear();
		ui::Panel *saved = panel;
		saved->AddChild(new Block("fill", &log, Point(0, 0), Point(100, 80), 0xABCDEF));
		// The panel is drawn directly and not through the engine, so the frame has to be cleared
		// by hand.
		std::memset(graphics->frame, 0, sizeof(pixel) * 629 * 424);
		panel->Draw(window->Position + position);
		Point at = window->Position + position;
		int lit = 0;
		for (int y = 0; y < 424; y++)
			for (int x = 0; x < 629; x++)
			{
				bool inside = x >= at.X && x < at.X + 100 && y >= at.Y && y < at.Y + 80;
				ASSERT_EQ(At(x, y), inside ? 0xABCDEFu : 0u) << x << "," << y;
				lit += inside;
			}
		EXPECT_GT(lit, 0);
		// Frees the block by hand, since clearing a list of plain pointers does not.
		delete saved->children[0];
	}
	// The last block is already deleted, so its pointer must be gone before the panel is used or
	// destroyed.
	panel->children.clear();
}

TEST_F(PanelTest, ClickReachesTheChildDrawnUnderThePointerAndFocusesIt)
{
	Block *child = new Block("child", &log, Point(10, 50), Point(20, 20), 0xFF0000);
	panel->AddChild(child);
	panel->ViewportPosition = Point(0, -40);
	// Drawn at panel (10, 10), frame (120, 80).
	Press(125, 85);
	EXPECT_EQ(window->GetFocused(), child);
	EXPECT_TRUE(child->IsFocused());
	// Clicks arrive in the child's own coordinates: 125 - 120 = 5 and 85 - 80 = 5.
	EXPECT_EQ(Starting(log, "child click"), EventLog({"child click 5 5"}));
	EXPECT_TRUE(Starting(log, "panel xclick").empty());
	// Presses reach every child in the window's coordinates, after the panel's own hook.
	EXPECT_EQ(Starting(log, "panel xdown"), EventLog({"panel xdown 25 35"}));
	EXPECT_EQ(Starting(log, "child down"), EventLog({"child down 25 35"}));
	engine.onKeyPress(65, 'A', false, false, false);
	// Keys follow the focus, so the child gets this one and the panel's own hook does not run.
	EXPECT_EQ(Starting(log, "child key"), EventLog({"child key 65"}));
	EXPECT_TRUE(Starting(log, "panel xkey").empty());
}

TEST_F(PanelTest, ClickOnAnEmptySpotFocusesThePanelItself)
{
	panel->AddChild(new Block("child", &log, Point(10, 10), Point(20, 20), 0xFF0000));
	// This is panel (90, 70), away from the child, which ends at 29 on both axes.
	Press(200, 140);
	EXPECT_EQ(window->GetFocused(), panel);
	EXPECT_EQ(Starting(log, "panel xclick"), EventLog({"panel xclick 90 70"}));
	engine.onKeyPress(66, 'B', false, false, false);
	EXPECT_EQ(Starting(log, "panel xkey"), EventLog({"panel xkey 66"}));
}

TEST_F(PanelTest, DisabledChildrenAreNotHitAndGetNoPresses)
{
	Block *child = new Block("child", &log, Point(0, 0), Point(50, 50), 0xFF0000);
	child->Enabled = false;
	panel->AddChild(child);
	// Panel (5, 5) is under the disabled child, yet the panel takes the focus as if the spot were
	// empty.
	Press(115, 75);
	EXPECT_EQ(window->GetFocused(), panel);
	EXPECT_TRUE(Starting(log, "child").empty());
}

TEST_F(PanelTest, HoveringAButtonInAScrolledPanelShowsItsToolTip)
{
	ui::Button *button = new ui::Button(Point(0, 60), Point(40, 16), "B", "Inside");
	panel->AddChild(button);
	panel->ViewportPosition = Point(0, -50);
	Move(115, 85); // panel (5, 15), on the button drawn at panel (0, 10)
	engine.Tick();
	// The tooltip carries the button's stored position, without the viewport's shift.
	EXPECT_EQ(Starting(window->log, "tooltip"), EventLog({"tooltip 0 60 Inside"}));
	EXPECT_EQ(Starting(log, "panel xhover"), EventLog({"panel xhover 5 15"}));
}

TEST_F(PanelTest, MovesGiveChildrenEnterAndLeaveInTheirOwnCoordinates)
{
	panel->AddChild(new Block("child", &log, Point(10, 10), Point(20, 20), 0xFF0000));
	Move(115, 75);  // panel (5, 5): outside the child
	Move(125, 85);  // panel (15, 15): inside
	Move(200, 140); // panel (90, 70): outside again
	EXPECT_EQ(Starting(log, "child enter"), EventLog({"child enter 5 5"}));
	// The leave position is relative to the child and may lie outside its 20 by 20 area: 90 - 10 =
	// 80 and 70 - 10 = 60.
	EXPECT_EQ(Starting(log, "child leave"), EventLog({"child leave 80 60"}));
	EXPECT_TRUE(panel->mouseInside);
	Move(5, 5);
	EXPECT_FALSE(panel->mouseInside);
}

TEST_F(PanelTest, WheelInsideGoesToThePanelThenToTheChildUnderThePointer)
{
	panel->AddChild(new Block("child", &log, Point(10, 10), Point(20, 20), 0xFF0000));
	engine.onMouseWheel(125, 85, -1);
	EXPECT_EQ(Starting(log, "panel xwheelinside"), EventLog({"panel xwheelinside 15 15"}));
	EXPECT_EQ(Starting(log, "child wheelinside"), EventLog({"child wheelinside 5 5"}));
	// The trailing space in the prefix keeps the "child wheelinside" entries out.
	EXPECT_EQ(Starting(log, "child wheel "), EventLog({"child wheel 5 5"}));
}

TEST_F(PanelTest, RemoveChildKeepsItAndClearsTheWindowsFocus)
{
	Block *child = new Block("child", &log, Point(10, 10), Point(20, 20), 0xFF0000);
	panel->AddChild(child);
	Press(125, 85);
	ASSERT_EQ(window->GetFocused(), child);
	panel->RemoveChild(child);
	// The window must let go of the child here, or it would keep a pointer to it after the delete
	// below.
	EXPECT_EQ(window->GetFocused(), nullptr);
	EXPECT_EQ(panel->GetChildCount(), 0u);
	panel->RemoveChild(child); // no longer a child: nothing happens
	// Removing by pointer hands the child back, so the test has to free it.
	delete child;
	panel->AddChild(new Block("second", &log, Point(0, 0), Point(5, 5), 0));
	// The u suffix picks the overload that takes an index; a plain 0 could also be a null pointer.
	panel->RemoveChild(0u, true);
	EXPECT_EQ(panel->GetChildCount(), 0u);
}

TEST_F(PanelTest, ChildrenAddedBeforeThePanelJoinedAWindowCanBeFocused)
{
	ui::Panel *loose = new ui::Panel(Point(150, 150), Point(50, 50));
	Block *child = new Block("loose", &log, Point(0, 0), Point(20, 20), 0);
	loose->AddChild(child);
	EXPECT_EQ(child->GetParentWindow(), nullptr);
	// Joining the window has to reach the children added earlier, or the child could not take the
	// window's focus.
	window->AddComponent(loose);
	// In the window this is (155, 155), which is (5, 5) in both the panel and its child.
	Press(255, 205);
	EXPECT_EQ(window->GetFocused(), child);
	EXPECT_TRUE(child->IsFocused());
}

TEST_F(PanelTest, TicksReachEveryChild)
{
	panel->AddChild(new Block("one", &log, Point(0, 0), Point(5, 5), 0));
	panel->AddChild(new Block("two", &log, Point(0, 0), Point(5, 5), 0));
	engine.Tick();
	// The children overlap completely, yet each is ticked exactly once, so ticks do not depend on
	// position.
	EXPECT_EQ(Starting(log, "one tick").size(), 1u);
	EXPECT_EQ(Starting(log, "two tick").size(), 1u);
}

}
