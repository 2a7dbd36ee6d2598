// Labels: word wrapping and automatic height, selection with the mouse and its drawing, the
// copy keys and the one-item context menu.
#include "UiTestSupport.h"

#include "ui/ContextMenu.h"
#include "ui/Label.h"

using ui::Point;

namespace
{

// A label that records which context-menu items reach it.
class MenuLabel : public ui::Label
{
public:
	std::vector<int> chosen;
	using ui::Label::Label;
	void OnContextMenuAction(int item) override
	{
		// Notes the item first and then passes it on, so the label's normal handling still runs.
		chosen.push_back(item);
		ui::Label::OnContextMenuAction(item);
	}
};

using LabelTest = UiWindowTest;

// Adds up the single character widths, as a measure independent of the label's own wrapping. The
// unsigned char keeps codes above 127 from turning negative.
int Width(const std::string &text)
{
	int width = 0;
	for (unsigned char c : text)
		width += Graphics::CharWidth(c);
	return width;
}

TEST_F(LabelTest, TwoWordsBreakAtTheSpaceOnceTheSecondReachesTheWidth)
{
	// Width 100 less the insets 4 and 4 leaves 92 pixels.
	const std::string first = "abcd";
	int lineWidth = Width(first + " ");
	// Up to the longest second word that still fits a line of its own.
	for (int n = 1; Width(std::string(n, 'e')) < 92; n++)
	{
		std::string second(n, 'e');
		ui::Label label(Point(0, 0), Point(100, 16), first + " " + second);
		label.SetMultiline(true);
		std::string wrapped = label.GetWrappedText();
		// A break replaces the space instead of being inserted, so both strings keep the same
		// length and their positions correspond.
		ASSERT_EQ(wrapped.size(), label.GetText().size());
		// The line breaks as soon as it reaches 92 pixels, not only beyond. The space counts
		// towards the width.
		bool breaks = lineWidth + Width(second) >= 92;
		EXPECT_EQ(wrapped, breaks ? first + "\n" + second : first + " " + second) << n;
	}
}

TEST_F(LabelTest, AWordLongerThanTheLineIsSplitAndLosesTheCharacterAtTheSplit)
{
	std::string word(60, 'w');
	ui::Label label(Point(0, 0), Point(100, -1), word);
	label.SetMultiline(true);
	std::string wrapped = label.GetWrappedText();
	ASSERT_EQ(wrapped.size(), word.size());
	size_t split = wrapped.find('\n');
	ASSERT_NE(split, std::string::npos);
	// The character at the split is the first to bring the line to 92 pixels; without it the line
	// still fits.
	EXPECT_GE(Width(word.substr(0, split + 1)), 92);
	EXPECT_LT(Width(word.substr(0, split)), 92);
	EXPECT_EQ(label.GetText(), word); // the text itself is whole
	// Selecting works on the original text, so the character replaced by the line break is still
	// there.
	label.selectAll();
	EXPECT_EQ(label.GetSelectedText(), word);
}

TEST_F(LabelTest, AutoHeightIsTwelvePixelsALinePlusThree)
{
	ui::Label label(Point(0, 0), Point(60, -1), "one two three four five six");
	// A height of -1 asks for an automatic one, and it stays -1 until the text is laid out.
	EXPECT_EQ(label.Size.Y, -1);
	label.SetMultiline(true);
	std::string wrapped = label.GetWrappedText();
	int lines = 1 + (int)std::count(wrapped.begin(), wrapped.end(), '\n');
	EXPECT_GT(lines, 1);
	// One line gives 15 and three lines give 39.
	EXPECT_EQ(label.Size.Y, 12 * lines + 3);

	ui::Label three(Point(0, 0), Point(200, -1), "a\nb\nc");
	// AutoHeight counts the text's own line breaks even when multiline is off, and leaves that
	// setting alone.
	three.AutoHeight();
	EXPECT_EQ(three.Size.Y, 39);
	EXPECT_FALSE(three.GetMultiline());

	ui::Label empty(Point(0, 0), Point(100, -1), "");
	// Empty text still counts as one line: 12 + 3 = 15.
	empty.AutoHeight();
	EXPECT_EQ(empty.Size.Y, 15);

	ui::Label fixed(Point(0, 0), Point(100, 20), "a\nb\nc");
	// A height given by the caller survives the switch to multiline; only an explicit AutoHeight
	// replaces it.
	fixed.SetMultiline(true);
	EXPECT_EQ(fixed.Size.Y, 20);
	fixed.AutoHeight();
	EXPECT_EQ(fixed.Size.Y, 39);
}

TEST_F(LabelTest, DraggingSelectsAndTheSelectionIsDrawnInvertedOnWhite)
{
	ui::Label *label = new ui::Label(Point(10, 10), Point(200, 16), "Hello world");
	label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	window->AddComponent(label);
	engine.Draw();
	// The text position is relative to the label, so the label's own offset of 10 is added
	// wherever frame coordinates are needed.
	int tx = label->textPosition.X, ty = label->textPosition.Y;
	// From the start of "Hello" to the start of "world".
	int worldX = Width("Hello ");
	Move(10 + tx, 10 + ty + 3);
	Press(10 + tx, 10 + ty + 3);
	Move(10 + tx + worldX, 10 + ty + 3);
	Release(10 + tx + worldX, 10 + ty + 3);
	ASSERT_TRUE(label->HasSelection());
	EXPECT_EQ(label->GetSelectionStart(), 0);
	// The end is exclusive: positions 0 to 5 hold the five letters and the space.
	EXPECT_EQ(label->GetSelectionEnd(), 6);
	EXPECT_EQ(label->GetSelectedText(), "Hello ");

	engine.Draw();
	Graphics expected;
	// The white bar starts one pixel above the text and is 10 high.
	expected.fillrect(10 + tx, 10 + ty - 1, worldX, 10, 255, 255, 255, 255);
	// The \x01 mark switches inverted drawing on and then off again. A hex escape swallows any hex
	// digits after it, so a selection starting with a letter from a to f would need the string
	// literal split there.
	expected.drawtext(10 + tx, 10 + ty, "\x01Hello \x01world", 255, 255, 255, 255);
	ExpectSameRegion(*graphics, expected, 0, 0, 220, 40);

	// Focus elsewhere clears the selection on the next tick.
	window->FocusComponent(nullptr);
	// Losing the focus does not clear the selection by itself; the label does so in its tick.
	engine.Tick();
	EXPECT_FALSE(label->HasSelection());
}

TEST_F(LabelTest, CtrlAAndCtrlCSelectAndCopyWithoutChangingTheText)
{
	ui::Label *label = new ui::Label(Point(10, 10), Point(200, 16), "Some text");
	window->AddComponent(label);
	window->FocusComponent(label);
	// The last argument holds Ctrl down; the one before it is Shift.
	Key(97, 'a', false, true);
	EXPECT_EQ(label->GetSelectionStart(), 0);
	EXPECT_EQ(label->GetSelectionEnd(), 9);
	Key(99, 'c', false, true);
	EXPECT_EQ(label->GetText(), "Some text");
	label->ClearSelection();
	EXPECT_FALSE(label->HasSelection());
}

TEST_F(LabelTest, RightClickOpensTheCopyMenuAndChoosingCopyReachesTheLabel)
{
	MenuLabel *label = new MenuLabel(Point(10, 10), Point(200, 16), "Menu me");
	window->AddComponent(label);
	// Button 3 is the right button, and (30, 15) lies inside the label.
	Click(30, 15, 3);
	ASSERT_NE(label->menu, nullptr);
	ASSERT_EQ(engine.GetWindow(), label->menu);
	EXPECT_EQ(label->menu->Position, Point(30, 15));
	ASSERT_EQ(label->menu->GetItems().size(), 1u);
	EXPECT_EQ(label->menu->GetItems()[0].Text, "Copy");
	EXPECT_EQ(label->menu->GetItems()[0].ID, 0);
	engine.Tick();
	// The "Copy" button sits at (1, 1) in the menu.
	Click(35, 20);
	// The menu is at (30, 15), so the click lands at (5, 5) in it. Choosing an item closes the
	// menu and puts the label's window back on top.
	EXPECT_EQ(engine.GetWindow(), window);
	EXPECT_EQ(label->chosen, std::vector<int>({0}));
	EXPECT_FALSE(label->HasSelection());
}

TEST_F(LabelTest, DisplayTextIsDrawnInsteadOfTheText)
{
	ui::Label *label = new ui::Label(Point(10, 10), Point(200, 16), "plain");
	label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	window->AddComponent(label);
	label->SetDisplayText("shown");
	engine.Draw();
	Graphics expected;
	// Uses the label's own text position, so the comparison is about which text is drawn and not
	// about its alignment.
	expected.drawtext(10 + label->textPosition.X, 10 + label->textPosition.Y, "shown", 255, 255, 255, 255);
	ExpectSameRegion(*graphics, expected, 0, 0, 220, 30);
	EXPECT_EQ(label->GetText(), "plain");
}

TEST_F(LabelTest, TextColourIsDrawnOpaque)
{
	ui::Label *label = new ui::Label(Point(10, 10), Point(200, 16), "I");
	label->SetTextColour(ui::Colour(0, 255, 0, 10));
	window->AddComponent(label);
	engine.Draw();
	int lit = 0;
	for (int y = 10; y < 26; y++)
		for (int x = 10; x < 210; x++)
			if (At(x, y))
			{
				EXPECT_EQ(PixR(At(x, y)), 0);
				EXPECT_EQ(PixB(At(x, y)), 0);
				lit++;
			}
	// Without this the test would pass if nothing were drawn at all.
	EXPECT_GT(lit, 0);
}

TEST_F(LabelTest, ASelectionOverSeveralLinesFillsEachLine)
{
	ui::Label *label = new ui::Label(Point(10, 10), Point(300, -1), "first line\nsecond line\nthird line");
	label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	label->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	label->SetMultiline(true);
	window->AddComponent(label);
	window->FocusComponent(label);
	engine.Draw();
	int tx = label->textPosition.X, ty = label->textPosition.Y;
	// From after "first " on line 1 to after "third" on line 3.
	Move(10 + tx + Width("first "), 10 + ty + 3);
	Press(10 + tx + Width("first "), 10 + ty + 3);
	// Lines are 12 pixels apart, so 24 reaches the third one; the extra 3 keeps the pointer inside
	// the line.
	Move(10 + tx + Width("third"), 10 + ty + 24 + 3);
	Release(10 + tx + Width("third"), 10 + ty + 24 + 3);
	ASSERT_EQ(label->GetSelectedText(), "line\nsecond line\nthird");
	engine.Draw();
	int textWidth = label->textSize.X;
	Graphics expected;
	// The first bar runs from the selection's start to the full text width, the middle one spans
	// that width, and the last stops after "third". Their tops are at -1, 11 and 23 from the text,
	// one line apart.
	expected.fillrect(10 + tx + Width("first "), 10 + ty - 1, textWidth - Width("first "), 10, 255, 255, 255, 255);
	expected.fillrect(10 + tx, 10 + ty + 11, textWidth, 10, 255, 255, 255, 255);
	expected.fillrect(10 + tx, 10 + ty + 23, Width("third"), 10, 255, 255, 255, 255);
	// Inverting stays on across line breaks, so one pair of marks covers all three lines.
	expected.drawtext(10 + tx, 10 + ty, "first \x01line\nsecond line\nthird\x01 line", 255, 255, 255, 255);
	ExpectSameRegion(*graphics, expected, 0, 0, 320, 60);
}

}
