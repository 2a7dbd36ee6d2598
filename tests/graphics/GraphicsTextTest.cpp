#include "graphics/Graphics.h"

#include "graphics/FrameHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(TextMeasure, Widths)
{
	struct Case
	{
		std::string text;
		int width;
	};
	const Case cases[] = {
		{"A", 5},
		{"", -1},
		{"\x08rA", 5},
		{"\x0F\x01\x02\x03" "A", 5},
		{"a\nb", 14},        // the newline counts as a 5-pixel glyph
		{"\x01\x0E" "A", 15}, // so do the other control bytes
		{"AB", 11},
		{"A\x08", 5},            // a code cut short ends the text
		{"A\x0F\x10\x10", 5},
		{"\xAF\xB0", 9},
	};
	for (const Case &c : cases)
		EXPECT_EQ(Graphics::textwidth(c.text.c_str()), c.width) << c.text;
	EXPECT_EQ(Graphics::textwidth(nullptr), -1);
}

TEST(TextMeasure, WidthOfTheFirstNGlyphs)
{
	EXPECT_EQ(Graphics::textnwidth("AB", 0), -1);
	EXPECT_EQ(Graphics::textnwidth("AB", 1), 5);
	EXPECT_EQ(Graphics::textnwidth("\x08rA\x08gB", 2), 11); // codes are not counted
	EXPECT_EQ(Graphics::textnwidth("AB", 10), 11);
}

TEST(TextMeasure, GlyphsThatFit)
{
	EXPECT_EQ(Graphics::textwidthx("iii", 5), 1);
	EXPECT_EQ(Graphics::textwidthx("iii", 7), 2);
	EXPECT_EQ(Graphics::textwidthx("iii", 100), 3);
	EXPECT_EQ(Graphics::textwidthx("iii", 2), 0);
	EXPECT_EQ(Graphics::textwidthx("\x08ri\x0F\x01\x01\x01ii", 7), 2);
}

TEST(TextMeasure, Size)
{
	struct Case
	{
		std::string text;
		int w, h;
	};
	const Case cases[] = {
		{"ab\ncd", 10, 22},
		{"", 0, 10},
		{"a\nb", 5, 22},
		{"abc\nd\n", 15, 34},
		{"\x08rab", 10, 10},
	};
	for (const Case &c : cases)
	{
		int w = -5, h = -5;
		Graphics::textsize(c.text.c_str(), w, h);
		EXPECT_EQ(w, c.w) << c.text;
		EXPECT_EQ(h, c.h) << c.text;
	}
}

TEST(TextMeasure, PositionAtCharIndex)
{
	int x = -1, y = -1;
	EXPECT_EQ(Graphics::PositionAtCharIndex("ab\ncd", 4, x, y), 2);
	EXPECT_EQ(x, 5);
	EXPECT_EQ(y, 12);
	EXPECT_EQ(Graphics::PositionAtCharIndex("ab\ncd", 0, x, y), 1);
	EXPECT_EQ(x, 0);
	EXPECT_EQ(y, 0);
	// Codes take their bytes of the index but no width.
	EXPECT_EQ(Graphics::PositionAtCharIndex("\x08rab", 3, x, y), 1);
	EXPECT_EQ(x, 5);
	// An index inside a code is never used up: the whole text is measured.
	EXPECT_EQ(Graphics::PositionAtCharIndex("a\x08rb", 2, x, y), 1);
	EXPECT_EQ(x, 10);
	EXPECT_EQ(Graphics::PositionAtCharIndex("ab", 50, x, y), 1);
	EXPECT_EQ(x, 10);
}

TEST(TextMeasure, CharIndexAtPosition)
{
	EXPECT_EQ(Graphics::CharIndexAtPosition("abc", 0, 5), 0);
	EXPECT_EQ(Graphics::CharIndexAtPosition("abc", 100, 5), 3);
	EXPECT_EQ(Graphics::CharIndexAtPosition("abc", 3, 30), 3);
	EXPECT_EQ(Graphics::CharIndexAtPosition("abc", 3, 5), 1);   // past a's middle
	EXPECT_EQ(Graphics::CharIndexAtPosition("abc", 2, 5), 0);
	EXPECT_EQ(Graphics::CharIndexAtPosition("ab\ncd", 0, 15), 3); // second line
	EXPECT_EQ(Graphics::CharIndexAtPosition("ab\ncd", 100, 5), 3); // past the first line: after its newline
	EXPECT_EQ(Graphics::CharIndexAtPosition("\x08rab", 3, 5), 3);  // codes count their bytes
	EXPECT_EQ(Graphics::CharIndexAtPosition("", 0, 0), 0);
}

TEST(TextMeasure, WrapHeight)
{
	EXPECT_EQ(Graphics::textwrapheight("", 100), 12);
	EXPECT_EQ(Graphics::textwrapheight("short", 100), 12);
	EXPECT_EQ(Graphics::textwrapheight("a\nb", 100), 24);
	// "aaaa bbbb": 20 + 5 pixels, then "bbbb" (20) starts with 5 of 30 left,
	// less than a third of the width, and does not fit: it wraps.
	EXPECT_EQ(Graphics::textwrapheight("aaaa bbbb", 30), 24);
	EXPECT_EQ(Graphics::textwrapheight("aaaa bbbb", 60), 12);
	// A word longer than the line breaks glyph by glyph.
	EXPECT_EQ(Graphics::textwrapheight("aaaaaaaaaa", 21), 36);
	// Codes take no room.
	EXPECT_EQ(Graphics::textwrapheight("\x08rshort", 100), 12);
}

TEST(TextMeasure, WrappedPosition)
{
	int x = 0, y = 0;
	Graphics::textnpos("aaaa bbbb", 9, 30, &x, &y);
	EXPECT_EQ(y, 12);
	EXPECT_EQ(x, 19);
	Graphics::textnpos("abc", 2, 100, &x, &y);
	EXPECT_EQ(x, 9);
	EXPECT_EQ(y, 0);
	Graphics::textnpos("", 5, 100, &x, &y);
	EXPECT_EQ(x, -1);
	EXPECT_EQ(y, 0);
}

class TextDraw : public ::testing::Test
{
protected:
	Graphics drawn, expected;
	void SetUp() override
	{
		drawn.Clear();
		expected.Clear();
	}
};

TEST_F(TextDraw, PlainTextAdvancesByGlyphWidths)
{
	EXPECT_EQ(drawn.drawtext(10, 20, "AB", 255, 255, 255, 255), 10);
	expected.drawchar(10, 20, 'A', 255, 255, 255, 255);
	expected.drawchar(16, 20, 'B', 255, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
	EXPECT_EQ(drawn.drawtext(10, 20, "", 255, 255, 255, 255), 0);
	EXPECT_EQ(drawn.drawtext(10, 20, std::string("x"), 255, 255, 255, 255), 10);
}

TEST_F(TextDraw, NewlineReturnsToTheStart)
{
	drawn.drawtext(10, 20, "A\nB", 255, 255, 255, 255);
	expected.drawchar(10, 20, 'A', 255, 255, 255, 255);
	expected.drawchar(10, 32, 'B', 255, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(TextDraw, ColourLetters)
{
	struct Case
	{
		char letter;
		int r, g, b;
	};
	const Case cases[] = {
		{'b', 0, 0, 255}, {'g', 192, 192, 192}, {'l', 255, 75, 75}, {'o', 255, 216, 32},
		{'r', 255, 0, 0}, {'t', 32, 170, 255}, {'w', 255, 255, 255}, {'q', 10, 20, 30},
	};
	for (const Case &c : cases)
	{
		drawn.Clear();
		expected.Clear();
		std::string text = std::string("\x08") + c.letter + "X";
		drawn.drawtext(0, 0, text, 10, 20, 30, 255);
		expected.drawchar(0, 0, 'X', c.r, c.g, c.b, 255);
		EXPECT_TRUE(SameFrame(drawn, expected)) << c.letter;
	}
}

TEST_F(TextDraw, InvertAndLetters)
{
	drawn.drawtext(0, 0, "\x08r\x01X", 255, 255, 255, 255);
	expected.drawchar(0, 0, 'X', 0, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));

	// Inverted by 0x01, then flipped back by a letter outside the table.
	drawn.Clear();
	expected.Clear();
	drawn.drawtext(0, 0, "\x01\x08zX", 10, 20, 30, 255);
	expected.drawchar(0, 0, 'X', 10, 20, 30, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));

	// While the invert flag is on, a letter's colour comes out inverted.
	drawn.Clear();
	expected.Clear();
	drawn.drawtext(0, 0, "\x01\x08rX", 10, 20, 30, 255);
	expected.drawchar(0, 0, 'X', 0, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(TextDraw, SetAndRestoreColour)
{
	drawn.drawtext(0, 0, "\x0F\x64\x64\x64" "A\x0E" "B", 255, 255, 255, 255);
	expected.drawchar(0, 0, 'A', 100, 100, 100, 255);
	expected.drawchar(6, 0, 'B', 255, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));

	// A set colour is never inverted, even with the flag on.
	drawn.Clear();
	expected.Clear();
	drawn.drawtext(0, 0, "\x01\x0F\x64\x65\x66" "A", 255, 255, 255, 255);
	expected.drawchar(0, 0, 'A', 100, 101, 102, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(TextDraw, CodesCutShortEndTheText)
{
	const char *texts[] = {"AB\x08", "AB\x0F", "AB\x0F\x10", "AB\x0F\x10\x10"};
	expected.drawchar(0, 0, 'A', 255, 255, 255, 255);
	expected.drawchar(6, 0, 'B', 255, 255, 255, 255);
	for (const char *text : texts)
	{
		drawn.Clear();
		EXPECT_EQ(drawn.drawtext(0, 0, text, 255, 255, 255, 255), 0);
		EXPECT_TRUE(SameFrame(drawn, expected)) << text;
	}
}

TEST_F(TextDraw, OtherControlBytesAndHighBytesAreGlyphs)
{
	drawn.drawtext(0, 0, "\x02\xCC", 255, 255, 255, 255);
	expected.drawchar(0, 0, 0x02, 255, 255, 255, 255);
	expected.drawchar(5, 0, 0xCC, 255, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(TextDraw, OutlineDrawsFourBlackCopiesFirst)
{
	Fill(drawn, 0x808080);
	Fill(expected, 0x808080);
	drawn.drawtext_outline(50, 50, "\x08rHi", 255, 255, 255, 255);
	const int offsets[4][2] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
	for (auto &o : offsets)
		expected.drawtext(50 + o[0], 50 + o[1], "\x08rHi", 0, 0, 0, 120);
	expected.drawtext(50, 50, "\x08rHi", 255, 255, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

}
