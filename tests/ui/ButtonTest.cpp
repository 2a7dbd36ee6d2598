// Buttons: shortening of long texts, the press and release rules, toggling, the alternate
// action, tool tips, ownership of the action and the colours of each state.
#include "UiTestSupport.h"

#include "ui/Button.h"

using ui::Colour;
using ui::Point;

namespace
{

// What the actions report, kept outside them so that it can still be read after an action is
// deleted. The fixture's button logs here, and the tests compare the log's order and contents with
// what the mouse did.
struct Calls
{
	EventLog log;
	int deleted = 0;
};

// Logs each callback in order and counts its own deletion, which shows who frees the action and
// when.
class LoggingAction : public ui::ButtonAction
{
public:
	Calls *calls;
	explicit LoggingAction(Calls *calls) : calls(calls) {}
	~LoggingAction() override { calls->deleted++; }
	void ActionCallback(ui::Button *button) override
	{
		// The state is read during the call, so the log tells whether the button flipped before or
		// after its action ran.
		calls->log.push_back(std::string("action ") + (button->GetToggleState() ? "on" : "off"));
	}
	void AltActionCallback(ui::Button *) override { calls->log.push_back("alt"); }
	void MouseEnterCallback(ui::Button *) override { calls->log.push_back("enter"); }
};

class ButtonTest : public UiWindowTest
{
protected:
	ui::Button *button = nullptr;
	Calls calls;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		button = new ui::Button(Point(100, 100), Point(60, 16), "Button", "A tip");
		button->SetActionCallback(new LoggingAction(&calls));
		window->AddComponent(button);
	}
};

// The widest prefix of repeated 'm's that is at least the given width.
std::string TextOfWidth(int width)
{
	std::string text;
	// The width is measured after each letter, so the result passes the wanted width by less than
	// one 'm'. A width of 0 gives an empty text.
	while (Graphics::textwidth(text.c_str()) < width)
		text += 'm';
	return text;
}

TEST_F(ButtonTest, TooWideTextKeepsWhatFitsBeforeTheEllipsis)
{
	std::string wide = TextOfWidth(80);
	ui::Button plain(Point(0, 0), Point(60, 16), wide);
	// On a button 60 wide, the part before the dots is what fits in 38 pixels.
	int fits = Graphics::textwidthx(wide.c_str(), 38);
	EXPECT_EQ(plain.GetDisplayText(), wide.substr(0, fits) + "...");

	ui::Button withIcon(Point(0, 0), Point(60, 16), wide);
	// The icon is set after the text was already shortened, so the text must be shortened again,
	// now to 22 pixels, 16 fewer than without an icon.
	withIcon.SetIcon(IconSearch);
	EXPECT_EQ(withIcon.GetDisplayText(), wide.substr(0, Graphics::textwidthx(wide.c_str(), 22)) + "...");
}

TEST_F(ButtonTest, TextExactlyAsWideAsTheButtonIsNotCut)
{
	std::string text = "Fits";
	int width = Graphics::textwidth(text.c_str());
	ui::Button exact(Point(0, 0), Point(width, 16), text);
	EXPECT_EQ(exact.GetDisplayText(), text);
	// One pixel less than the text needs is enough to cut it, which fixes the limit at exactly the
	// text's width.
	ui::Button narrower(Point(0, 0), Point(width - 1, 16), text);
	EXPECT_NE(narrower.GetDisplayText(), text);
	// An empty text fits a width of 0, so no dots are added.
	ui::Button empty(Point(0, 0), Point(0, 16), "");
	EXPECT_EQ(empty.GetDisplayText(), "");
}

TEST_F(ButtonTest, AClickRunsTheActionOnce)
{
	Click(110, 105);
	EXPECT_EQ(calls.log, EventLog({"enter", "action off"}));
}

TEST_F(ButtonTest, PressDraggedOffTheButtonDoesNothingEvenIfItComesBack)
{
	Move(110, 105);
	Press(110, 105);
	Move(200, 200);
	Release(200, 200);
	Move(110, 105);
	Press(110, 105);
	Move(200, 200);
	Move(110, 105);
	Release(110, 105);
	// The mouse comes onto the button three times, giving three "enter" entries. The last release
	// is over the button, but leaving it had already cancelled the press.
	EXPECT_EQ(calls.log, EventLog({"enter", "enter", "enter"}));
}

TEST_F(ButtonTest, RightClickRunsOnlyTheAlternateAction)
{
	Click(110, 105, 3);
	// The middle button runs neither action. The mouse has not left since the first click, so
	// there is no second "enter" either.
	Click(110, 105, 2);
	EXPECT_EQ(calls.log, EventLog({"enter", "alt"}));
}

TEST_F(ButtonTest, TogglableButtonFlipsBeforeItsActionRuns)
{
	button->SetToggleState(true);
	// Making the button togglable also switches it off, even though it was set on just before.
	button->SetTogglable(true);
	EXPECT_FALSE(button->GetToggleState());
	Click(110, 105);
	EXPECT_TRUE(button->GetToggleState());
	Click(110, 105);
	EXPECT_FALSE(button->GetToggleState());
	// Setting the state directly runs no action, so the log below ends with the second click.
	button->SetToggleState(true);
	EXPECT_EQ(calls.log, EventLog({"enter", "action on", "action off"}));
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicksAndDoAction)
{
	button->Enabled = false;
	Click(110, 105);
	// The direct calls must be refused as well, not just the mouse; the log stays empty, without
	// even an "enter".
	button->DoAction();
	button->DoAltAction();
	EXPECT_TRUE(calls.log.empty());
}

TEST_F(ButtonTest, HoverAsksTheWindowForTheToolTipEveryTick)
{
	Move(110, 105);
	engine.Tick();
	engine.Tick();
	// Two ticks give two requests, each with the button's own position and not the mouse's.
	EXPECT_EQ(Starting(window->log, "tooltip"), EventLog({"tooltip 100 100 A tip", "tooltip 100 100 A tip"}));
	button->Enabled = false;
	engine.Tick();
	// The mouse is still over the button, but once disabled it asks no more, so the count stays at
	// 2.
	EXPECT_EQ(Starting(window->log, "tooltip").size(), 2u);
}

TEST_F(ButtonTest, SetActionCallbackDeletesTheOldActionOnceAndKeepsTheSameOne)
{
	ui::ButtonAction *held = button->GetActionCallback();
	// Setting the action it already has must not delete it, or the click below would run a freed
	// object.
	button->SetActionCallback(held);
	EXPECT_EQ(calls.deleted, 0);
	Click(110, 105);
	EXPECT_EQ(calls.log.back(), "action off");
	// A second record keeps the deletions of the two actions apart.
	Calls second;
	button->SetActionCallback(new LoggingAction(&second));
	EXPECT_EQ(calls.deleted, 1);
	// Removing by index deletes the button and its action with it. It has to happen here, because
	// that action writes to a local of this test when it is deleted.
	window->RemoveComponent(0u);
	EXPECT_EQ(second.deleted, 1);
	EXPECT_EQ(calls.deleted, 1);
}

// One state of the button, made from four conditions, with the two colours it must be drawn in.
// The name becomes the last part of the test's name.
struct StateCase
{
	const char *name;
	bool enabled, held, toggled, inside;
	Colour background, border;
};

class ButtonStateTest : public ButtonTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(ButtonStateTest, EachStateDrawsItsBackgroundAndBorder)
{
	const StateCase &c = GetParam();
	// All eight colours differ, so a colour taken from the wrong state cannot pass by chance.
	button->Appearance.BackgroundInactive = Colour(1, 2, 3);
	button->Appearance.BackgroundHover = Colour(4, 5, 6);
	button->Appearance.BackgroundActive = Colour(7, 8, 9);
	button->Appearance.BackgroundDisabled = Colour(10, 11, 12);
	button->Appearance.BorderInactive = Colour(21, 22, 23);
	button->Appearance.BorderHover = Colour(24, 25, 26);
	button->Appearance.BorderActive = Colour(27, 28, 29);
	button->Appearance.BorderDisabled = Colour(30, 31, 32);
	button->SetText("");
	// The mouse events come before the button is disabled, since a disabled button ignores them
	// and the last case could not be set up.
	if (c.inside)
		Move(110, 105);
	if (c.held)
		Press(110, 105);
	if (c.toggled)
	{
		// This order is needed because SetTogglable switches the state off.
		button->SetTogglable(true);
		button->SetToggleState(true);
	}
	button->Enabled = c.enabled;
	engine.Draw();
	// The button spans (100, 100) to (159, 115) with a border one pixel wide, so its background
	// runs from (101, 101) to (158, 114). Both ends are checked, and (160, 116) lies just outside.
	EXPECT_EQ(At(101, 101), c.background.RGB());
	EXPECT_EQ(At(158, 114), c.background.RGB());
	EXPECT_EQ(At(100, 100), c.border.RGB());
	EXPECT_EQ(At(159, 115), c.border.RGB());
	EXPECT_EQ(At(160, 116), 0u);
}

INSTANTIATE_TEST_SUITE_P(
	States, ButtonStateTest,
	::testing::Values(StateCase{"Inactive", true, false, false, false, {1, 2, 3}, {21, 22, 23}},
					  StateCase{"Hover", true, false, false, true, {4, 5, 6}, {24, 25, 26}},
					  StateCase{"Held", true, true, false, true, {7, 8, 9}, {27, 28, 29}},
					  StateCase{"ToggledOn", true, false, true, false, {7, 8, 9}, {27, 28, 29}},
					  StateCase{"DisabledWinsOverAll", false, true, true, true, {10, 11, 12}, {30, 31, 32}}),
	[](const ::testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

TEST_F(ButtonTest, PartialBordersDrawOnlyTheirSides)
{
	button->SetText("");
	// The first value is the top side, the only one left out.
	button->Appearance.Border = ui::Border(0, 1, 1, 1);
	engine.Draw();
	EXPECT_EQ(At(130, 100), 0u);        // no top line
	EXPECT_EQ(At(130, 115), 0xC8C8C8u); // bottom
	EXPECT_EQ(At(100, 100), 0xC8C8C8u); // left, up to the corner
	EXPECT_EQ(At(159, 100), 0xC8C8C8u); // right
}

TEST_F(ButtonTest, TextIsDrawnInTheStateColourAtItsLayoutPosition)
{
	button->SetText("I");
	button->Appearance.TextInactive = Colour(255, 0, 0);
	engine.Draw();
	Graphics expected;
	// The same letter is drawn on an empty picture at the button's corner plus its text position,
	// to be compared pixel by pixel.
	expected.drawtext(100 + button->textPosition.X, 100 + button->textPosition.Y, "I", 255, 0, 0, 255);
	int lit = 0;
	for (int y = 102; y < 114; y++)
		for (int x = 102; x < 158; x++)
			if (At(x, y) != 0)
			{
				// The frame is stored row by row, 629 pixels to a row, so (102, 102) is at 102 *
				// 629 + 102 = 64260.
				EXPECT_EQ(At(x, y), expected.frame[y * 629 + x]) << x << "," << y;
				lit++;
			}
	// Dark pixels are skipped above, so without this check a button that drew no text would pass.
	EXPECT_GT(lit, 0);
}

TEST_F(ButtonTest, IconOnALightBackgroundIsDrawnInverted)
{
	button->SetText("");
	button->SetIcon(IconSearch);
	button->Appearance.BackgroundInactive = Colour(255, 255, 255);
	engine.Draw();
	Graphics expected;
	// The filled area is the inside of the border: 60 - 2 = 58 wide and 16 - 2 = 14 high.
	expected.fillrect(101, 101, 58, 14, 255, 255, 255, 255);
	expected.draw_icon(100 + button->iconPosition.X, 100 + button->iconPosition.Y, IconSearch, 255, true);
	for (int y = 101; y < 115; y++)
		for (int x = 101; x < 159; x++)
			EXPECT_EQ(At(x, y), expected.frame[y * 629 + x]) << x << "," << y;
}

}
