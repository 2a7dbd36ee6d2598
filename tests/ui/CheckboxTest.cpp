// Check boxes and copy buttons: toggling by any button, the action, the fixed drawing, tool
// tips; the copy button's green look and what it does to its label.
#include "UiTestSupport.h"

#include "ui/Checkbox.h"
#include "ui/CopyTextButton.h"
#include "ui/Label.h"
#include "ui/Style.h"

using ui::Colour;
using ui::Point;

namespace
{

// Records the state of the box at each call, so the tests see both how often the action ran and
// whether the box had already flipped. The fixture's box reports into one list, and the drawing
// tests compare the window with the same shapes drawn by hand.
class CountingCheckboxAction : public ui::CheckboxAction
{
public:
	std::vector<bool> *seen;
	explicit CountingCheckboxAction(std::vector<bool> *seen) : seen(seen) {}
	void ActionCallback(ui::Checkbox *sender) override { seen->push_back(sender->checked); }
};

class CheckboxTest : public UiWindowTest
{
protected:
	ui::Checkbox *box = nullptr;
	std::vector<bool> seen;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		box = new ui::Checkbox(Point(20, 20), Point(100, 16), "Option", "Tip");
		box->SetActionCallback(new CountingCheckboxAction(&seen));
		window->AddComponent(box);
	}
};

TEST_F(CheckboxTest, AnyButtonFlipsItAndCallsTheAction)
{
	EXPECT_FALSE(box->checked);
	Click(25, 25, 1);
	Click(25, 25, 3);
	Click(25, 25, 2);
	// The buttons 1, 3 and 2 each flip the box once, and the action sees the new state: on, off,
	// on.
	EXPECT_EQ(seen, std::vector<bool>({true, false, true}));
	box->checked = false; // screens set it directly, without the action
	EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CheckboxTest, DrawsTheBoxAndTextFadedUntilHovered)
{
	box->checked = true;
	engine.Draw();
	Graphics expected;
	// The box stands at (20, 20), so its outline starts 2 pixels in and the mark 5 pixels in. The
	// mark is fully opaque while the outline and text stay at 200.
	expected.fillrect(25, 25, 6, 6, 255, 255, 255, 255);
	expected.drawrect(22, 22, 12, 12, 255, 255, 255, 200);
	expected.drawtext(38, 24, "Option", 255, 255, 255, 200);
	ExpectSameRegion(*graphics, expected, 15, 15, 125, 40);

	box->checked = false;
	// Hovering an unchecked box draws a fainter mark at 170, and brings the outline and text up to
	// 255.
	Move(25, 25);
	engine.Draw();
	Graphics hovered;
	hovered.drawrect(22, 22, 12, 12, 255, 255, 255, 255);
	hovered.fillrect(25, 25, 6, 6, 255, 255, 255, 170);
	hovered.drawtext(38, 24, "Option", 255, 255, 255, 255);
	ExpectSameRegion(*graphics, hovered, 15, 15, 125, 40);
}

TEST_F(CheckboxTest, AnIconTakesThePlaceOfTheText)
{
	box->SetIcon(IconFire);
	EXPECT_EQ(box->iconPosition, Point(16, 3));
	engine.Draw();
	Graphics expected;
	expected.drawrect(22, 22, 12, 12, 255, 255, 255, 200);
	// The icon position (16, 3) is relative to the box, so it is drawn at 20 + 16 = 36 and 20 + 3
	// = 23.
	expected.draw_icon(36, 23, IconFire, 200);
	ExpectSameRegion(*graphics, expected, 15, 15, 125, 40);
}

TEST_F(CheckboxTest, HoverShowsTheToolTipEvenWhenDisabled)
{
	box->Enabled = false;
	Move(25, 25);
	engine.Tick();
	EXPECT_TRUE(Starting(window->log, "tooltip").empty()); // a disabled box is not hovered at all
	box->Enabled = true;
	// The mouse has not moved since the box was disabled, so a tick alone is enough to notice the
	// hover.
	engine.Tick();
	EXPECT_EQ(Starting(window->log, "tooltip"), EventLog({"tooltip 20 20 Tip"}));
	EXPECT_EQ(box->GetText(), "Option");
}

TEST_F(CheckboxTest, CopyButtonTurnsGreenAndTellsItsLabel)
{
	ui::Label *label = new ui::Label(Point(200, 20), Point(100, 16), "12345");
	window->AddComponent(label);
	// The button is given the label it acts on, and the checks below follow both of them.
	ui::CopyTextButton *copy = new ui::CopyTextButton(Point(200, 50), Point(100, 16), "12345", label);
	window->AddComponent(copy);
	EXPECT_EQ(copy->Appearance.TextInactive, Colour(150, 150, 150));
	EXPECT_EQ(copy->Appearance.TextActive, Colour(230, 255, 230));
	EXPECT_EQ(copy->Appearance.BorderActive, Colour(230, 255, 230));
	EXPECT_EQ(copy->Appearance.BackgroundActive, style::Colour::InactiveBackground);

	Move(250, 55);
	// Hovering the copy button brightens the label, though the mouse is not over the label itself.
	EXPECT_EQ(label->GetTextColour(), Colour(230, 230, 230));
	Press(250, 55);
	Release(250, 55);
	EXPECT_EQ(label->GetText(), "Copied!");
	const Colour green(180, 230, 180);
	EXPECT_EQ(copy->Appearance.TextHover, green);
	EXPECT_EQ(copy->Appearance.TextInactive, green);
	EXPECT_EQ(copy->Appearance.BorderHover, green);
	EXPECT_EQ(copy->Appearance.BorderInactive, green);
	// Leaving takes the label back to its dimmer grey, but the button stays green.
	Move(400, 400);
	EXPECT_EQ(label->GetTextColour(), Colour(150, 150, 150));
	engine.Draw();
	// The corner pixel belongs to the border, which is drawn in its inactive colour now that the
	// mouse is away.
	EXPECT_EQ(At(200, 50), green.RGB());
}

}
