// Text boxes: typing through the input filters, the length and width limits, erasing by
// character and by word, cursor keys, key repetition from the tick, masking, cutting, the
// action after each edit, and the focused and unfocused drawing.
#include "UiTestSupport.h"

#include "ui/ContextMenu.h"
#include "ui/Textbox.h"

using ui::Point;
using ui::Textbox;

namespace
{

// Gives the pixel offset of a character from the start of the text, for aiming the mouse and
// placing the expected cursor. The characters are read as unsigned, so codes above 127 do not turn
// negative.
int Width(const std::string &text)
{
	int width = 0;
	for (unsigned char c : text)
		width += Graphics::CharWidth(c);
	return width;
}

// A text box on a clock the test sets.
class ClockedTextbox : public Textbox
{
public:
	// Time stands still until a test changes this, so the repetition tests can check both sides of
	// a limit to the millisecond.
	uint32_t now = 1000;
	using Textbox::Textbox;
	uint32_t Now() const override { return now; }
};

// Stores the text as it is after each edit, so the list shows how often the action was called as
// well as what it saw.
class CountingAction : public ui::TextboxAction
{
public:
	std::vector<std::string> *seen;
	explicit CountingAction(std::vector<std::string> *seen) : seen(seen) {}
	void TextChangedCallback(Textbox *sender) override { seen->push_back(sender->GetText()); }
};

class TextboxTest : public UiWindowTest
{
protected:
	ClockedTextbox *box = nullptr;
	std::vector<std::string> changes;

	void SetUp() override
	{
		// The base fixture makes the window, so it has to run first. The box sits at (10, 10) in a
		// window at the origin, which is where the 10 in the mouse and drawing positions comes
		// from. It gets the focus because keys go to the focused component.
		UiWindowTest::SetUp();
		box = new ClockedTextbox(Point(10, 10), Point(200, 17), "", "Type here");
		box->SetActionCallback(new CountingAction(&changes));
		window->AddComponent(box);
		window->FocusComponent(box);
	}
	// Leaves the key held, unlike Key(), which releases it at once and so never lets a tick repeat
	// it.
	void PressKey(int key, unsigned short character = 0, bool ctrl = false)
	{
		engine.onKeyPress(key, character, false, ctrl, false);
	}
	void ReleaseKey(int key) { engine.onKeyRelease(key, 0, false, false, false); }
};

struct TypingCase
{
	const char *name;
	Textbox::ValidInput type;
	std::string typed;
	std::string result;
};

class TextboxTypingTest : public TextboxTest, public ::testing::WithParamInterface<TypingCase>
{
};

TEST_P(TextboxTypingTest, InputTypeFiltersWhatIsTyped)
{
	box->SetInputType(GetParam().type);
	// A newline is sent as Return, key and character 13. Other characters serve as their own key
	// code, so the \x7f of the first case also arrives as the Delete key, which finds nothing to
	// erase at the end of the text.
	for (char c : GetParam().typed)
		Key(c == '\n' ? 13 : (unsigned char)c, c == '\n' ? 13 : (unsigned char)c);
	EXPECT_EQ(box->GetText(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
	Types, TextboxTypingTest,
	::testing::Values(TypingCase{"PrintableOnly", Textbox::All, "a\tb\nc~\x7f", "abc~"},
					  TypingCase{"MultilineTakesReturn", Textbox::Multiline, "a\nb", "a\nb"},
					  TypingCase{"NumberDropsLeadingZeros", Textbox::Number, "007", "7"},
					  TypingCase{"NumberKeepsALoneZero", Textbox::Number, "0", "0"},
					  TypingCase{"NumberTakesDigitsOnly", Textbox::Number, "1a-2", "12"},
					  TypingCase{"NumericTakesOneLeadingMinus", Textbox::Numeric, "--12-3", "-123"},
					  TypingCase{"NumericMinusOnlyAtTheStart", Textbox::Numeric, "5-", "5"}),
	[](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.name); });

TEST_F(TextboxTest, NumericMinusNeedsTheCursorAtTheStart)
{
	box->SetInputType(Textbox::Numeric);
	Type("12");
	Key(278); // Home
	Type("-");
	EXPECT_EQ(box->GetText(), "-12");
	// The cursor stood behind the typed minus. Back at the start its position is valid again, so
	// the second minus is refused only because the text already has one.
	Key(278);
	Type("-");
	EXPECT_EQ(box->GetText(), "-12");
}

TEST_F(TextboxTest, LimitIgnoresTheFifthCharacterButStillCallsTheAction)
{
	box->SetLimit(4);
	Type("abcde");
	EXPECT_EQ(box->GetText(), "abcd");
	// Five keys give five calls: the refused "e" reports the unchanged "abcd" once more.
	EXPECT_EQ(changes, std::vector<std::string>({"a", "ab", "abc", "abcd", "abcd"}));
}

TEST_F(TextboxTest, TextWiderThanTheBoxIsNotTaken)
{
	box->Size = Point(40, 17);
	Type("mmmmmmmmmmmm");
	// This leaves 32 pixels for the text. Each pair of checks below says that the text fits and
	// that one more "m" would not, so the test holds for any width of that glyph.
	int room = 40 - 4 - 4;
	EXPECT_LE(Graphics::textwidth(box->GetText().c_str()), room);
	EXPECT_GT(Graphics::textwidth((box->GetText() + "m").c_str()), room);
	// An icon takes 13 pixels more; a text already there is kept as it is.
	box->Appearance.icon = IconSearch;
	std::string before = box->GetText();
	Type("m");
	EXPECT_EQ(box->GetText(), before);
	// Starts over, because the text typed without the icon may be wider than the 32 - 13 = 19
	// pixels left now.
	box->SetText("");
	Type("mmmmmmmmmmmm");
	EXPECT_LE(Graphics::textwidth(box->GetText().c_str()), room - 13);
	EXPECT_GT(Graphics::textwidth((box->GetText() + "m").c_str()), room - 13);
}

TEST_F(TextboxTest, CtrlBackspaceErasesTheWordBeforeTheCursor)
{
	box->SetText("word, second");
	// The erased range ends at the separators, so the comma and the space stay until the next
	// press.
	Key(8, 0, false, true);
	EXPECT_EQ(box->GetText(), "word, ");
	Key(8, 0, false, true); // separators first, then the word
	EXPECT_EQ(box->GetText(), "");
	box->SetText("ab");
	Key(8);
	EXPECT_EQ(box->GetText(), "a");
	EXPECT_EQ(box->GetCursor(), 1);
}

TEST_F(TextboxTest, CtrlDeleteErasesUpToTheNextSeparatorAndNothingOnASeparator)
{
	box->SetText("hello world");
	Key(278);
	Key(127, 0, false, true);
	EXPECT_EQ(box->GetText(), " world");
	// The cursor now stands on the space, so the range up to the next separator is empty.
	// Ctrl+Backspace differs here: it steps over separators first.
	Key(127, 0, false, true);
	EXPECT_EQ(box->GetText(), " world");
	Key(127);
	EXPECT_EQ(box->GetText(), "world");
	// At the end of the text Delete has no character after the cursor and leaves the text alone.
	Key(279);
	Key(127);
	EXPECT_EQ(box->GetText(), "world");
}

TEST_F(TextboxTest, CursorKeysMoveWithinTheTextAndTypingInsertsAtTheCursor)
{
	box->SetText("ace");
	EXPECT_EQ(box->GetCursor(), 3);
	// Two steps left from 3 put the cursor at 1, between "a" and "c".
	Key(276);
	Key(276);
	Type("b");
	EXPECT_EQ(box->GetText(), "abce");
	Key(279);
	// Right at the end and, further down, Left at the start are ignored, so the cursor stays
	// between 0 and the length of the text.
	Key(275);
	EXPECT_EQ(box->GetCursor(), 4);
	Key(278);
	Key(276);
	EXPECT_EQ(box->GetCursor(), 0);
	// The cursor position is in pixels from the start of the text, not from the corner of the box.
	EXPECT_EQ(box->GetCursorPosition(), Point(0, 0));
	Key(275);
	EXPECT_EQ(box->GetCursorPosition(), Point(Graphics::CharWidth('a'), 0));
	// Moving the cursor is not an edit.
	EXPECT_EQ(changes, std::vector<std::string>({"abce"}));
}

TEST_F(TextboxTest, SetTextPutsTheCursorAtTheEndAndCallsNoAction)
{
	box->SetText("hello");
	EXPECT_EQ(box->GetCursor(), 5);
	// This lets the other tests fill the box with SetText and find only their own edits in
	// changes.
	EXPECT_TRUE(changes.empty());
}

TEST_F(TextboxTest, TypingReplacesTheSelection)
{
	box->SetText("hello world");
	// Ctrl+A selects everything, and its character is not typed. The next key then replaces the
	// whole selection instead of inserting at the cursor.
	Key(97, 'a', false, true);
	Type("x");
	EXPECT_EQ(box->GetText(), "x");
	box->SetText("hello");
	Key(97, 'a', false, true);
	Key(8);
	EXPECT_EQ(box->GetText(), "");
}

TEST_F(TextboxTest, CtrlXWithNothingSelectedEmptiesTheBox)
{
	box->SetText("cut me");
	Key(120, 'x', false, true);
	EXPECT_EQ(box->GetText(), "");
	EXPECT_EQ(box->GetCursor(), 0);
	EXPECT_EQ(changes, std::vector<std::string>({""}));
	Key(120, 'x', false, true); // an empty box: nothing happens, no action
	EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TextboxTest, CtrlXCutsOnlyTheSelection)
{
	box->SetText("abcdef");
	// The drag runs from the left edge of "a" to the right edge of "abc", which selects characters
	// 0 to 3. Row 15 lies inside the box, which covers rows 10 to 26.
	Move(10 + box->textPosition.X, 15);
	UiTest::Press(10 + box->textPosition.X, 15);
	Move(10 + box->textPosition.X + Width("abc"), 15);
	Release(10 + box->textPosition.X + Width("abc"), 15);
	ASSERT_TRUE(box->HasSelection());
	Key(120, 'x', false, true);
	EXPECT_EQ(box->GetText(), "def");
	// After a cut the cursor stands where the removed text began.
	EXPECT_EQ(box->GetCursor(), 0);
}

TEST_F(TextboxTest, CtrlVAndCtrlCChangeNothing)
{
	box->SetText("keep");
	// The shortcuts also swallow their characters, so no "v" or "c" is added to the text.
	Key(118, 'v', false, true);
	Key(99, 'c', false, true);
	EXPECT_EQ(box->GetText(), "keep");
	EXPECT_TRUE(changes.empty());
}

TEST_F(TextboxTest, HeldKeyRepeatsAfter300msThenEvery30msWithoutModifiers)
{
	box->SetText("abcdefghij");
	PressKey(8, 0, true); // ctrl+Backspace erases the word
	EXPECT_EQ(box->GetText(), "");
	// Setting the text does not end the repetition: the key is still held, and its first repeat
	// stays due 300 ms after the press at 1000.
	box->SetText("abcdefghij");
	box->now = 1299;
	engine.Tick();
	EXPECT_EQ(box->GetText(), "abcdefghij");
	box->now = 1300;
	engine.Tick(); // repeated as a plain Backspace
	EXPECT_EQ(box->GetText(), "abcdefghi");
	// After the repeat at 1300 the next is due at 1330, so 1329 is one millisecond short.
	box->now = 1329;
	engine.Tick();
	EXPECT_EQ(box->GetText(), "abcdefghi");
	box->now = 1330;
	engine.Tick();
	EXPECT_EQ(box->GetText(), "abcdefgh");
	// More than a hundred intervals of 30 ms have passed, yet they are not made up for, so a long
	// pause cannot wipe out the text in one tick.
	box->now = 5000;
	engine.Tick(); // one repetition per tick at most
	EXPECT_EQ(box->GetText(), "abcdefg");
	ReleaseKey(8);
	box->now = 9000;
	engine.Tick();
	EXPECT_EQ(box->GetText(), "abcdefg");
}

TEST_F(TextboxTest, TheFrontendsRepeatsOfAHeldKeyLeaveTheRepetitionToTheBox)
{
	PressKey(97, 'a');
	box->now = 1200;
	// The last argument marks the press as a repeat. Were it typed, the text would be "aaa" by the
	// check below; were it to restart the delay, nothing would be due before 1550.
	engine.onKeyPress(97, 'a', false, false, false, true);
	box->now = 1250;
	engine.onKeyPress(97, 'a', false, false, false, true);
	EXPECT_EQ(box->GetText(), "a");
	box->now = 1300;
	engine.Tick(); // 300 ms after the press, not after the last repeat
	EXPECT_EQ(box->GetText(), "aa");
}

TEST_F(TextboxTest, LosingFocusStopsTheRepetition)
{
	PressKey(97, 'a');
	window->FocusComponent(nullptr);
	box->now = 2000;
	engine.Tick();
	window->FocusComponent(box);
	// The clock is already far past the 300 ms, so a key still remembered from before the loss of
	// focus would type a second "a" here.
	engine.Tick();
	EXPECT_EQ(box->GetText(), "a");
}

TEST_F(TextboxTest, MaskedBoxShowsOneGlyphPerCharacterAndDisablesCutAndCopy)
{
	box->SetHidden(true);
	Type("pw");
	EXPECT_EQ(box->GetText(), "pw");
	// Refresh() works out textPosition for the new alignment, and the expected picture is drawn
	// from that position.
	box->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	box->Refresh();
	// Without the focus there is no cursor line and the frame is grey, which leaves only the
	// glyphs to compare. GetText() still returns the real characters.
	window->FocusComponent(nullptr);
	engine.Draw();
	Graphics expected;
	expected.drawtext(10 + box->textPosition.X, 10 + box->textPosition.Y, "\x8D\x8D", 255, 255, 255, 255);
	expected.drawrect(10, 10, 200, 17, 160, 160, 160, 255);
	ExpectSameRegion(*graphics, expected, 0, 0, 220, 40);

	const auto &items = box->menu->GetItems();
	ASSERT_EQ(items.size(), 3u);
	EXPECT_EQ(items[0].Text, "Cut");
	EXPECT_FALSE(items[0].Enabled);
	EXPECT_EQ(items[1].Text, "Copy");
	EXPECT_FALSE(items[1].Enabled);
	EXPECT_EQ(items[2].Text, "Paste");
	EXPECT_TRUE(items[2].Enabled);
	window->FocusComponent(box);
	Key(120, 'x', false, true); // typed as an 'x' instead of cutting
	EXPECT_EQ(box->GetText(), "pwx");
}

TEST_F(TextboxTest, MenuOffersCutCopyPasteAndCutWorksFromIt)
{
	const auto &items = box->menu->GetItems();
	ASSERT_EQ(items.size(), 3u);
	// The IDs do not follow the order of the items: Cut comes first with 1 and Copy second with 0.
	EXPECT_EQ(items[0].ID, 1);
	EXPECT_EQ(items[0].Text, "Cut");
	EXPECT_EQ(items[1].ID, 0);
	EXPECT_EQ(items[2].ID, 2);
	box->SetText("menu");
	// The third mouse button opens the menu as a window of its own, on top of the one with the
	// box.
	Click(20, 15, 3);
	ASSERT_EQ(engine.GetWindow(), box->menu);
	engine.Tick();
	Click(box->menu->Position.X + 30, box->menu->Position.Y + 5); // "Cut"
	EXPECT_EQ(box->GetText(), "");
	EXPECT_EQ(engine.GetWindow(), window);
}

TEST_F(TextboxTest, FocusedBoxDrawsAWhiteFrameAndTheCursor)
{
	box->SetText("ab");
	box->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	box->Refresh();
	engine.Draw();
	int tx = box->textPosition.X, ty = box->textPosition.Y;
	Graphics expected;
	expected.drawtext(10 + tx, 10 + ty, "ab", 255, 255, 255, 255);
	expected.drawrect(10, 10, 200, 17, 255, 255, 255, 255);
	int cx = 10 + tx + Width("ab");
	// The cursor stands right behind the last character and spans 12 rows, from 2 above the top of
	// the text to 9 below it.
	expected.draw_line(cx, 10 + ty - 2, cx, 10 + ty + 9, 255, 255, 255, 255);
	ExpectSameRegion(*graphics, expected, 0, 0, 220, 40);
}

TEST_F(TextboxTest, UnfocusedEmptyBoxShowsThePlaceholderFaded)
{
	box->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	box->Refresh();
	window->FocusComponent(nullptr);
	engine.Draw();
	Graphics expected;
	// The placeholder is drawn in white like real text but with an alpha of 170, and GetText()
	// would still be empty.
	expected.drawtext(10 + box->textPosition.X, 10 + box->textPosition.Y, "Type here", 255, 255, 255, 170);
	expected.drawrect(10, 10, 200, 17, 160, 160, 160, 255);
	ExpectSameRegion(*graphics, expected, 0, 0, 220, 40);
}

TEST_F(TextboxTest, ClickPutsTheCursorUnderThePointer)
{
	box->SetText("abcdef");
	// This is the boundary between "b" and "c", so the expected cursor is 2.
	int x = 10 + box->textPosition.X + Width("ab");
	Click(x, 15);
	EXPECT_EQ(box->GetCursor(), 2);
	EXPECT_EQ(window->GetFocused(), box);
}

TEST_F(TextboxTest, TabFocusFocusesAndSelectsAll)
{
	box->SetText("all");
	// SetUp() gave the box the focus, so it is taken away first to show that TabFocus() brings it
	// back.
	window->FocusComponent(nullptr);
	box->TabFocus();
	EXPECT_TRUE(box->IsFocused());
	EXPECT_EQ(box->GetSelectionStart(), 0);
	EXPECT_EQ(box->GetSelectionEnd(), 3);
}

TEST_F(TextboxTest, MultilineBoxWrapsAsItIsTyped)
{
	box->SetMultiline(true);
	box->SetInputType(Textbox::Multiline);
	box->Size = Point(40, -1);
	Type("aaaa bbbb cccc");
	std::string wrapped = box->GetWrappedText();
	// Equal lengths show that a line break takes the place of a character instead of being added,
	// so an index means the same in both texts.
	EXPECT_EQ(wrapped.size(), box->GetText().size());
	EXPECT_NE(wrapped.find('\n'), std::string::npos);
}

TEST_F(TextboxTest, AnEditAtAPositionOutsideTheTextEmptiesTheBox)
{
	box->SetText("hello world");
	Move(10 + box->textPosition.X + Width("hello "), 15);
	UiTest::Press(10 + box->textPosition.X + Width("hello "), 15);
	// Dragging 20 pixels past the end still selects no further than the last character, which
	// gives 6 to 11.
	Move(10 + box->textPosition.X + Width("hello world") + 20, 15);
	Release(10 + box->textPosition.X + Width("hello world") + 20, 15);
	ASSERT_EQ(box->GetSelectionStart(), 6);
	ASSERT_EQ(box->GetSelectionEnd(), 11);
	box->SetText("hi"); // the selection still names characters 6 to 11
	// The selection starts at 6, but the text has only 2 characters. The box is emptied and the
	// cursor goes to 0 instead of the erase reaching outside the string, and the action is called
	// once.
	Key(8);
	EXPECT_EQ(box->GetText(), "");
	EXPECT_EQ(box->GetCursor(), 0);
	EXPECT_EQ(changes, std::vector<std::string>({""}));
}

}
