/*
 * Checks draw_icon by painting each picture twice: once through draw_icon on one canvas, once
 * glyph by glyph with drawchar or drawtext on another, and then comparing the frames. The fixture
 * supplies both canvases and clears them before each test. Loops clear them again for each case,
 * since pixels left by one icon would mix with the next. Where glyphs overlap, the reference calls
 * must follow the icon's own layer order. The non-inverted render settings icon is judged by its
 * pixel values instead.
 */
#include "graphics/Graphics.h"

#include "graphics/FrameHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class IconTest : public ::testing::Test
{
protected:
	Graphics drawn, expected;
	void SetUp() override
	{
		drawn.Clear();
		expected.Clear();
	}
};

TEST_F(IconTest, UnknownIconsFallBackToTheLetterT)
{
	// These values have no icon of their own. The fallback glyph sits one pixel above the
	// requested y, so y 40 draws at 39.
	for (int value : {0, 37, -4, 1000})
	{
		drawn.Clear();
		expected.Clear();
		int end = drawn.draw_icon(30, 40, (Icon)value, 255, false);
		EXPECT_EQ(end, expected.drawchar(30, 39, 0x74, 255, 255, 255, 255));
		EXPECT_TRUE(SameFrame(drawn, expected)) << value;
	}
	drawn.Clear();
	expected.Clear();
	drawn.draw_icon(30, 40, (Icon)37, 255, true);
	expected.drawchar(30, 39, 0x74, 0, 0, 0, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(IconTest, SingleGlyphIconsUseTheirGlyphAndOffset)
{
	struct Case
	{
		Icon icon;
		// dx and dy are added to the position given to draw_icon: IconEffect at (100, 50) puts its
		// glyph at (101, 49).
		int glyph, dx, dy;
		int r, g, b;    // normal
		int ir, ig, ib; // inverted
	};
	const Case cases[] = {
		{IconOpen, 0x81, 0, -1, 255, 255, 255, 0, 0, 0},
		{IconReload, 0x91, 0, -1, 255, 255, 255, 0, 0, 0},
		{IconSave, 0x82, 0, -1, 255, 255, 255, 0, 0, 0},
		{IconVoteDown, 0xCA, 0, -1, 187, 40, 0, 100, 10, 0},
		{IconTag, 0x83, 0, -1, 255, 255, 255, 0, 0, 0},
		{IconNew, 0x92, 0, -1, 255, 255, 255, 0, 0, 0},
		{IconLogin, 0x84, 0, 0, 255, 255, 255, 0, 0, 0},
		{IconSimulationSettings, 0xCF, 0, 0, 255, 255, 255, 0, 0, 0},
		{IconPause, 0x90, 0, -1, 255, 255, 255, 0, 0, 0},
		{IconDateSort, 0xA6, 0, -1, 255, 255, 255, 32, 32, 32},
		{IconFavourite, 0xCC, 0, -1, 192, 160, 64, 100, 80, 32},
		{IconReport, 0xE3, 0, -1, 255, 255, 0, 140, 140, 0},
		{IconClose, 0xAA, 0, -1, 230, 230, 230, 20, 20, 20},
		{IconEffect, 0xE1, 1, -1, 255, 255, 160, 255, 255, 160},
		{IconGlow, 0xDF, 1, -1, 200, 255, 255, 200, 255, 255},
		{IconBlur, 0xC4, 1, -1, 100, 150, 255, 50, 70, 180},
		{IconBlob, 0xBF, 1, -1, 55, 255, 55, 55, 180, 55},
		{IconBasic, 0xDB, 1, 0, 255, 255, 200, 50, 50, 0},
		{IconPressure, 0x99, 1, 0, 255, 212, 32, 180, 160, 16},
		{IconVelocity, 0x98, 1, -1, 128, 160, 255, 128, 160, 255},
		{IconWarp, 0xDE, 1, -1, 255, 255, 255, 255, 255, 255},
		{IconPersistent, 0x9A, 1, 0, 212, 212, 212, 20, 20, 20},
		{IconLife, 0xE0, 0, 0, 255, 255, 255, 0, 0, 0},
		{IconGradient, 0xD3, 1, 0, 205, 50, 205, 255, 50, 255},
	};
	for (const Case &c : cases)
		for (bool inverted : {false, true})
		{
			drawn.Clear();
			expected.Clear();
			int end = drawn.draw_icon(100, 50, c.icon, 200, inverted);
			// The reference return value comes from drawchar at the shifted x, so an icon's dx
			// must show up in what draw_icon returns.
			int expectedEnd = inverted ? expected.drawchar(100 + c.dx, 50 + c.dy, c.glyph, c.ir, c.ig, c.ib, 200)
			                           : expected.drawchar(100 + c.dx, 50 + c.dy, c.glyph, c.r, c.g, c.b, 200);
			EXPECT_EQ(end, expectedEnd) << c.icon;
			EXPECT_TRUE(SameFrame(drawn, expected)) << c.icon << (inverted ? " inverted" : "");
		}
}

TEST_F(IconTest, LayeredIconsDrawInOrder)
{
	struct Layer
	{
		int x, y, glyph, r, g, b;
	};
	struct Case
	{
		Icon icon;
		bool inverted;
		// Order matters because a later glyph is blended over the earlier ones.
		std::vector<Layer> layers;  // bottom first
	};
	const Case cases[] = {
		{IconDelete, true, {{10, 9, 0x86, 159, 47, 31}, {10, 9, 0x85, 0, 0, 0}}},
		{IconVoteSort, true, {{10, 9, 0xA9, 44, 48, 32}, {10, 9, 0xA8, 32, 44, 32}, {10, 9, 0xA7, 128, 128, 128}}},
		{IconHeat, false, {{13, 9, 0xBE, 255, 0, 0}, {13, 9, 0xBD, 255, 255, 255}}},
		{IconFire, true, {{11, 10, 0x9B, 255, 0, 0}, {11, 10, 0x9C, 255, 255, 64}}},
	};
	for (const Case &c : cases)
	{
		drawn.Clear();
		expected.Clear();
		drawn.draw_icon(10, 10, c.icon, 255, c.inverted);
		for (const Layer &l : c.layers)
			expected.drawchar(l.x, l.y, l.glyph, l.r, l.g, l.b, 255);
		EXPECT_TRUE(SameFrame(drawn, expected)) << c.icon;
	}
}

TEST_F(IconTest, VoteUpDrawsItsGlyphAndText)
{
	// The glyph goes 11 pixels left of x and the text 2 right of it. The result is drawtext's
	// return value, which is the text's starting x, 102, not its right edge.
	int end = drawn.draw_icon(100, 50, IconVoteUp, 255, false);
	expected.drawchar(89, 50, 0xCB, 0, 187, 18, 255);
	EXPECT_EQ(end, expected.drawtext(102, 50, "Vote", 0, 187, 18, 255));
	EXPECT_EQ(end, 102);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(IconTest, RenderSettingsAddsOnDarkAndBlendsOnLight)
{
	drawn.draw_icon(10, 10, IconRenderSettings, 255, false);
	// Where all three discs cover fully the sum is close to white.
	bool white = false;
	// On a black frame one pixel can reach 250 in all three channels only if the coloured discs
	// are summed; with plain blending the last disc would hide the others.
	for (auto &p : Changed(drawn, 0))
	{
		pixel c = At(drawn, p.first, p.second);
		white = white || (PixR(c) >= 250 && PixG(c) >= 250 && PixB(c) >= 250);
	}
	EXPECT_TRUE(white);

	// Inverted, the blue disc is drawn last and covers the others.
	drawn.Clear();
	drawn.draw_icon(10, 10, IconRenderSettings, 255, true);
	expected.drawchar(10, 10, 0xD8, 255, 0, 0, 255);
	expected.drawchar(10, 10, 0xD9, 0, 255, 0, 255);
	expected.drawchar(10, 10, 0xDA, 0, 0, 255, 255);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

TEST_F(IconTest, AlphaAppliesToEveryLayer)
{
	// A grey background makes the result depend on how much of it shows through, so a layer drawn
	// at full alpha instead of 180 changes the frame.
	Fill(drawn, 0x202020);
	Fill(expected, 0x202020);
	drawn.draw_icon(10, 10, IconSearch, 180, false);
	expected.drawchar(10, 9, 0x8E, 30, 30, 180, 180);
	expected.drawchar(10, 9, 0x8F, 255, 255, 255, 180);
	EXPECT_TRUE(SameFrame(drawn, expected));
}

}
