/*
 * Compares the packed two-bit glyph data with what the drawing calls put on a frame. Levels are
 * decoded here straight from the tables, then held against the pixels that drawchar and addchar
 * leave. Widths come from a separate list, which the layout test holds equal to the stored ones;
 * the other tests rely on that when they walk a glyph's cell of ten rows.
 */
#include "graphics/Font.h"
#include "graphics/Graphics.h"

#include "graphics/FrameHelpers.h"

#include <gtest/gtest.h>

namespace
{

// Widths in pixels, indexed by glyph code, sixteen to a row. Written out rather than read from
// font_data, so the table is not checked against itself.
const int expectedWidths[256] = {
	5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
	5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
	5, 3, 5, 6, 6, 7, 6, 3, 4, 4, 6, 6, 4, 5, 3, 6,
	6, 5, 6, 6, 6, 6, 6, 6, 6, 6, 3, 4, 6, 6, 6, 6,
	8, 6, 6, 6, 6, 6, 6, 6, 6, 4, 6, 7, 6, 8, 7, 7,
	6, 7, 6, 6, 6, 7, 6, 8, 7, 6, 7, 4, 5, 4, 4, 6,
	3, 5, 5, 5, 5, 5, 4, 5, 5, 4, 4, 5, 4, 6, 5, 5,
	5, 5, 4, 5, 4, 5, 5, 6, 5, 5, 5, 4, 2, 4, 6, 4,
	8, 12, 12, 10, 12, 10, 10, 10, 10, 10, 10, 10, 12, 6, 10, 10,
	10, 10, 8, 11, 11, 12, 12, 9, 9, 9, 9, 9, 9, 9, 9, 9,
	9, 9, 10, 11, 11, 8, 10, 10, 10, 10, 9, 4, 3, 3, 5, 5,
	5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3, 3, 5, 6, 6, 10,
	10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,
	10, 10, 10, 10, 10, 10, 10, 10, 5, 8, 9, 10, 10, 10, 10, 10,
	11, 10, 10, 10, 12, 10, 10, 10, 6, 6, 6, 6, 6, 6, 6, 6,
	6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
};

// Reads a glyph's level at (col, row) straight from the packed data.
int LevelAt(int glyph, int col, int row)
{
	// The first byte at a glyph's offset is its width; two-bit levels follow, lowest bits first,
	// with no padding between rows. With w = 5, column 2 of row 1 is level 7, so bit 14: byte 1,
	// shift 6. As bit is even, no level straddles two bytes.
	int w = font_data[font_ptrs[glyph]];
	int bit = 2 * (row * w + col);
	return (font_data[font_ptrs[glyph] + 1 + bit / 8] >> (bit % 8)) & 3;
}

int InkCount(int glyph)
{
	int n = 0;
	for (int row = 0; row < 10; row++)
		for (int col = 0; col < expectedWidths[glyph]; col++)
			n += LevelAt(glyph, col, row) != 0;
	return n;
}

TEST(Font, TablesHaveTheStatedLayout)
{
	EXPECT_EQ(sizeof(font_data), 4653u);
	unsigned offset = 0;
	for (int c = 0; c < 256; c++)
	{
		// A mismatch must stop the test here, since offset is summed from the earlier widths and
		// later comparisons would mean nothing.
		ASSERT_EQ(font_ptrs[c], offset) << c;
		ASSERT_EQ(font_data[offset], expectedWidths[c]) << c;
		EXPECT_EQ(Graphics::CharWidth((unsigned char)c), expectedWidths[c]);
		// One width byte plus ten rows of levels, rounded up to whole bytes: width 5 needs 100
		// bits, so 13 bytes and a stride of 14.
		offset += 1 + (20 * expectedWidths[c] + 7) / 8;
	}
	EXPECT_EQ(offset, 4653u);
	// Offsets are stored as little-endian 16-bit words.
	const auto *raw = reinterpret_cast<const unsigned char *>(font_ptrs);
	EXPECT_EQ(raw[2 * 0x41] | raw[2 * 0x41 + 1] << 8, font_ptrs[0x41]);
}

TEST(Font, TheRuleGlyphIsOneFullRowSoThatRulesJoin)
{
	for (int row = 0; row < 10; row++)
		for (int col = 0; col < 4; col++)
			EXPECT_EQ(LevelAt(0x7F, col, row), row == 4 ? 3 : 0) << col << "," << row;
	EXPECT_EQ(expectedWidths[0x7F], 4);
}

TEST(Font, PrintableAndPictogramGlyphsHaveInk)
{
	for (int c = 0x21; c < 0x7F; c++)
		EXPECT_GT(InkCount(c), 0) << "glyph " << c;
	for (int c = 0xAF; c <= 0xB8; c++)
		EXPECT_GT(InkCount(c), 0) << "digit glyph " << c;
	const int icons[] = {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90,
		0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1,
		0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xBD, 0xBE, 0xBF, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xCA, 0xCB,
		0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB,
		0xDE, 0xDF, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8};
	for (int c : icons)
		EXPECT_GT(InkCount(c), 0) << "pictogram " << c;
	EXPECT_EQ(InkCount(' '), 0);
	EXPECT_EQ(InkCount('\t'), 0);
}

// Every level of the packed stream lands on its own pixel: full coverage
// stores the colour, the partial levels blend at a / 3 and 2a / 3.
TEST(Font, DrawcharWalksTheLevelsInReadingOrder)
{
	Graphics g;
	for (int glyph : {0x41, 0x67, 0x86, 0xBF, 0xDF, 0xE4})
	{
		g.Clear();
		EXPECT_EQ(g.drawchar(10, 20, glyph, 255, 255, 255, 255), 10 + expectedWidths[glyph]);
		// Level 1 has alpha 85, and 255 * 85 >> 8 = 84 = 0x54; level 2 has alpha 170, giving 169 =
		// 0xA9.
		const pixel byLevel[4] = {0x000000, 0x545454, 0xA9A9A9, 0xFFFFFF};
		for (int row = 0; row < 10; row++)
			for (int col = 0; col < expectedWidths[glyph]; col++)
				EXPECT_EQ(At(g, 10 + col, 20 + row), byLevel[LevelAt(glyph, col, row)]) << glyph << " " << col << "," << row;
		EXPECT_EQ(Changed(g, 0).size(), (size_t)InkCount(glyph));
	}
}

// Each pixel of a glyph's cell is the blend rule at the glyph's alpha times the pixel's level
// over three, wherever the glyph lies, cut by an edge or not, and whatever lies under it.
TEST(Font, DrawcharIsTheBlendRuleAtEachLevelsShareOfTheAlpha)
{
	Graphics g, expected;
	for (int i = 0; i < Graphics::FrameWidth * Graphics::FrameHeight; i++)
		g.frame[i] = expected.frame[i] = (pixel)(i * 2654435761u);
	const int colours[][4] = {{255, 255, 255, 255}, {255, 216, 32, 200}, {0, 0, 0, 120}, {32, 170, 255, 1},
		{10, 20, 30, 0}, {200, 100, 50, 383}, {-5, 256, 50, 90}};
	// Past the first two, each place reaches an edge. At 625 the glyph of width 4 still just fits,
	// while wider ones are cut.
	const int places[][2] = {{10, 20}, {11, 21}, {-3, 5}, {625, 30}, {300, 418}, {-1, -4}};
	for (int glyph : {0x41, 0x67, 0x57, 0x7F, 0x86, 0xE4})
		for (const auto &c : colours)
			for (const auto &at : places)
			{
				EXPECT_EQ(g.drawchar(at[0], at[1], glyph, c[0], c[1], c[2], c[3]), at[0] + expectedWidths[glyph]);
				// The division comes last: alpha 200 gives 0, 66, 133 and 200 for the four levels,
				// while alpha 1 gives 0, 0, 0 and 1.
				for (int row = 0; row < 10; row++)
					for (int col = 0; col < expectedWidths[glyph]; col++)
						expected.blendpixel(at[0] + col, at[1] + row, c[0], c[1], c[2], c[3] * LevelAt(glyph, col, row) / 3);
				// The frames carry over from case to case, so one difference would spoil all later
				// comparisons.
				ASSERT_TRUE(SameFrame(g, expected)) << "glyph " << glyph << " alpha " << c[3] << " at " << at[0] << "," << at[1];
			}
}

TEST(Font, DrawcharBlendsTheWholeCell)
{
	Graphics g;
	Fill(g, 0xFFFFFF);
	g.drawchar(0, 0, ' ', 0, 0, 0, 255);
	// Level 0 blends at alpha 0, which darkens by one.
	for (int row = 0; row < 10; row++)
		for (int col = 0; col < 5; col++)
			EXPECT_EQ(At(g, col, row), 0xFEFEFEu);
	EXPECT_EQ(At(g, 5, 0), 0xFFFFFFu);
}

TEST(Font, AddcharAddsEachLevel)
{
	Graphics g;
	Fill(g, 0x101010);
	g.addchar(0, 0, 0xDB, 255, 0, 0, 255);
	// A fully covered pixel of the square: 16 * 255 + 255 * 255 >> 8 = 269 -> 255 in red; 15 in the others.
	EXPECT_EQ(At(g, 4, 4), 0xFF0F0Fu);
	// Level 0 adds no colour but still scales what is there: 16 * 255 >> 8 = 15.
	EXPECT_EQ(At(g, 0, 0), 0x0F0F0Fu);
}

TEST(Font, GlyphsClipAtTheFrameEdges)
{
	Graphics g;
	g.Clear();
	EXPECT_EQ(g.drawchar(627, 0, 0x86, 255, 255, 255, 255), 637);
	// Without clipping, a write past the right edge would land at the start of the next row, which
	// this catches.
	for (auto &p : Changed(g, 0))
		EXPECT_GE(p.first, 627);
	g.Clear();
	EXPECT_EQ(g.drawchar(627, 100, 'W', 255, 255, 255, 255), 627 + 8);
	for (auto &p : Changed(g, 0))
		EXPECT_TRUE(p.first == 627 || p.first == 628);
	g.Clear();
	g.drawchar(-3, 418, 0x86, 255, 255, 255, 255);
	for (auto &p : Changed(g, 0))
	{
		EXPECT_GE(p.first, 0);
		EXPECT_LE(p.second, 423);
	}
	EXPECT_FALSE(Changed(g, 0).empty());
}

TEST(Font, GlyphsOutsideTheFontDrawNothing)
{
	Graphics g;
	g.Clear();
	// Codes outside 0..255 have no width to advance by, so x comes back unchanged.
	EXPECT_EQ(g.drawchar(10, 10, 256, 255, 255, 255, 255), 10);
	EXPECT_EQ(g.drawchar(10, 10, -1, 255, 255, 255, 255), 10);
	EXPECT_EQ(g.addchar(10, 10, 1000, 255, 255, 255, 255), 10);
	EXPECT_TRUE(Changed(g, 0).empty());
}

}
