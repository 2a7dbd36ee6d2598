// The component base: appearance defaults, the text layout by alignment and inset, textures,
// focus without a window and the screen position through a panel.
#include "UiTestSupport.h"

#include "graphics/VideoBuffer.h"
#include "ui/Appearance.h"
#include "ui/Panel.h"

using ui::Appearance;
using ui::Colour;
using ui::Point;

namespace
{

using ComponentTest = UiTest;

// The layout cases below lean on these defaults: both alignments at 1 mean middle and centre, and
// the inset of 4 at left and right is the source of the 4 and 8 in their formulas.
TEST_F(ComponentTest, AppearanceDefaults)
{
	Appearance look;
	EXPECT_EQ(look.GetTexture(), nullptr);
	EXPECT_EQ(look.VerticalAlign, 1);
	EXPECT_EQ(look.HorizontalAlign, 1);
	EXPECT_EQ(look.BackgroundHover, Colour(20, 20, 20, 255));
	EXPECT_EQ(look.BackgroundInactive, Colour(0, 0, 0, 255));
	EXPECT_EQ(look.BackgroundActive, Colour(255, 255, 255, 255));
	EXPECT_EQ(look.BackgroundDisabled, Colour(10, 10, 10, 255));
	EXPECT_EQ(look.TextHover, Colour(255, 255, 255, 255));
	EXPECT_EQ(look.TextInactive, Colour(255, 255, 255, 255));
	EXPECT_EQ(look.TextActive, Colour(0, 0, 0, 255));
	EXPECT_EQ(look.TextDisabled, Colour(100, 100, 100, 255));
	EXPECT_EQ(look.BorderHover, Colour(255, 255, 255, 255));
	EXPECT_EQ(look.BorderInactive, Colour(200, 200, 200, 255));
	EXPECT_EQ(look.BorderActive, Colour(235, 235, 235, 255));
	EXPECT_EQ(look.BorderDisabled, Colour(100, 100, 100, 255));
	EXPECT_EQ(look.Inset, ui::Border(1, 4, 1, 4));
	EXPECT_EQ(look.Border, ui::Border(1, 1, 1, 1));
	EXPECT_EQ(look.GetIcon(), NoIcon);
}

// One row of the layout table. The two functions turn the measured text size into the expected
// position, so no row depends on the font's exact widths.
struct LayoutCase
{
	int vertical, horizontal;
	Icon icon;
	Point size;
	const char *text;
	// Expected positions, computed from the text's measured width tw and height th.
	int (*x)(int tw, int width);
	int (*y)(int th, int height);
	const char *name;
};

class ComponentLayoutTest : public ComponentTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(ComponentLayoutTest, TextPositionFollowsAlignmentInsetAndIcon)
{
	const LayoutCase &c = GetParam();
	ui::Component component(Point(0, 0), c.size);
	component.Appearance.VerticalAlign = c.vertical;
	component.Appearance.HorizontalAlign = c.horizontal;
	component.Appearance.icon = c.icon;
	component.TextPosition(c.text);
	int tw, th;
	Graphics::textsize(c.text, tw, th);
	EXPECT_EQ(component.textSize, Point(tw, th));
	int expectedX = c.x(tw, c.size.X), expectedY = c.y(th, c.size.Y);
	// With an icon, the x formula gives the icon's left edge. The text starts 15 pixels further
	// right, and the icon sits one pixel above the text's y.
	if (c.icon)
	{
		EXPECT_EQ(component.iconPosition, Point(expectedX, expectedY - 1));
		expectedX += 15;
	}
	EXPECT_EQ(component.textPosition, Point(expectedX, expectedY));
}

// The insets leave 92 of the 100 pixels. For a text 25 wide, centring gives 4 + (92 - 24) / 2 = 38
// and right alignment 100 - 4 - 24 = 72. With an icon, centring gives 4 + (92 - 37) / 2 = 31 for
// the icon and so 46 for the text. Alignments 5 and 7 match no case and leave zero. The names
// become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
	Cases, ComponentLayoutTest,
	::testing::Values(
		LayoutCase{1, 1, NoIcon, {100, 16}, "Hello", [](int tw, int w) { return 4 + (w - 8 - (tw - 1)) / 2; },
				   [](int, int) { return 4; }, "MiddleCentre16High"},
		LayoutCase{1, 2, NoIcon, {100, 16}, "Hello", [](int tw, int) { return 100 - 4 - (tw - 1); },
				   [](int th, int h) { return 1 + (h + 3 - th - 2) / 2; }, "Right"},
		LayoutCase{0, 0, NoIcon, {100, 40}, "Two\nlines", [](int, int) { return 4; }, [](int, int) { return 3; },
				   "TopLeft"},
		LayoutCase{2, 1, NoIcon, {100, 40}, "Hi", [](int tw, int w) { return 4 + (w - 8 - (tw - 1)) / 2; },
				   [](int th, int h) { return h + 3 - th - 1; }, "BottomCentre"},
		LayoutCase{1, 0, IconSearch, {100, 16}, "Find", [](int, int) { return 4; }, [](int, int) { return 4; },
				   "IconLeft"},
		LayoutCase{1, 1, IconSearch, {100, 16}, "Find", [](int tw, int w) { return 4 + (w - 8 - (tw + 12)) / 2; },
				   [](int, int) { return 4; }, "IconCentre"},
		LayoutCase{5, 7, NoIcon, {100, 16}, "Odd", [](int, int) { return 0; }, [](int, int) { return 0; },
				   "UnknownAlignmentsLeaveZero"}),
	[](const ::testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

// The text is wider than the space between the insets. For a width of 80 the room is 2 - 79 = -77,
// half of it is -38 and x is -34; rounding down would give -35.
TEST_F(ComponentTest, NegativeCentringTruncatesTowardZero)
{
	ui::Component component(Point(0, 0), Point(10, 16));
	component.TextPosition("A long text here");
	int tw, th;
	Graphics::textsize("A long text here", tw, th);
	int room = 10 - 8 - (tw - 1); // negative: the division truncates toward zero
	EXPECT_EQ(component.textPosition.X, 4 + room / 2);
}

// The buffer dies with the inner block before the texture is read, so a kept pointer would dangle.
// Copying the appearance copies the texture too, so removing the original's leaves the copy's
// pixels intact.
TEST_F(ComponentTest, SetTextureKeepsItsOwnCopyAndNullRemovesIt)
{
	Appearance look;
	{
		VideoBuffer mine(3, 2);
		mine.pixels[4] = 0x123456;
		look.SetTexture(&mine);
	}
	ASSERT_NE(look.GetTexture(), nullptr);
	EXPECT_EQ(look.GetTexture()->width, 3);
	EXPECT_EQ(look.GetTexture()->pixels[4], 0x123456u);
	Appearance copy = look;
	ASSERT_NE(copy.GetTexture(), nullptr);
	EXPECT_NE(copy.GetTexture(), look.GetTexture());
	look.SetTexture(nullptr);
	EXPECT_EQ(look.GetTexture(), nullptr);
	EXPECT_EQ(copy.GetTexture()->pixels[4], 0x123456u);
}

TEST_F(ComponentTest, IsFocusedIsFalseWithoutAWindow)
{
	ui::Component component(Point(0, 0), Point(10, 10));
	EXPECT_FALSE(component.IsFocused());
	EXPECT_EQ(component.GetGraphics(), graphics.get());
}

// The child's place adds window, panel, viewport offset and own position: 100 + 10 + 0 + 5 = 115
// and 50 + 20 - 30 + 5 = 45. The panel's own place ignores its viewport.
TEST_F(ComponentTest, ScreenPositionCountsTheWindowAndOnePanelLevel)
{
	ui::Window window(Point(100, 50), Point(300, 300));
	ui::Panel *panel = new ui::Panel(Point(10, 20), Point(100, 100));
	window.AddComponent(panel);
	ui::Component *child = new ui::Component(Point(5, 5), Point(10, 10));
	panel->AddChild(child);
	panel->ViewportPosition = Point(0, -30);
	EXPECT_EQ(child->GetScreenPos(), Point(115, 45));
	EXPECT_EQ(panel->GetScreenPos(), Point(110, 70));

	// For deep only the window and the inner panel count: 100 + 1 + 2 = 103 and 50 + 1 + 2 = 53.
	ui::Panel *inner = new ui::Panel(Point(1, 1), Point(50, 50));
	panel->AddChild(inner);
	ui::Component *deep = new ui::Component(Point(2, 2), Point(5, 5));
	inner->AddChild(deep);
	EXPECT_EQ(deep->GetScreenPos(), Point(103, 53)); // the outer panel is not counted
}

// Adding the child to the panel takes it out of the window's own list, from 2 components to 1, and
// drops its focus, while its parent window stays the same.
TEST_F(ComponentTest, SetParentMovesAComponentBetweenItsWindowAndAPanel)
{
	ui::Window window(Point(0, 0), Point(300, 300));
	ui::Panel *panel = new ui::Panel(Point(10, 20), Point(100, 100));
	window.AddComponent(panel);
	ui::Component *child = new ui::Component(Point(5, 5), Point(10, 10));
	window.AddComponent(child);
	window.FocusComponent(child);
	panel->AddChild(child);
	EXPECT_EQ(window.GetComponentCount(), 1u);
	EXPECT_EQ(panel->GetChildCount(), 1u);
	EXPECT_EQ(child->GetParent(), panel);
	EXPECT_EQ(child->GetParentWindow(), &window);
	EXPECT_EQ(window.GetFocused(), nullptr);

	// A null parent hands the child back to the window's own list instead of detaching it, so the
	// count returns to 2.
	child->SetParent(nullptr);
	EXPECT_EQ(panel->GetChildCount(), 0u);
	EXPECT_EQ(window.GetComponentCount(), 2u);
	EXPECT_EQ(child->GetParent(), nullptr);
}

}
