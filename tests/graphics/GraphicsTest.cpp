/*
 * Pins down the drawing primitives pixel by pixel: the blend, add and xor rules first, then the
 * lines, rectangles, ellipses and images built from such pixels. Most tests draw on a black frame
 * and compare the set of changed pixels with an expected set or picture, so shape and clipping are
 * checked together; a white frame serves where darkening or double drawing has to show. Several
 * draws can share one test, with the frame reset in between wherever earlier pixels would disturb
 * the comparison. The last group checks the colour ramps, whose buffers come from the generator
 * and are released here with free.
 */
#include "graphics/Graphics.h"

#include "graphics/FrameHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{

// Googletest builds a new fixture for each test, so frames are not shared between tests. Clearing
// in SetUp gives the black background that Changed(g, 0) measures against.
class GraphicsTest : public ::testing::Test
{
protected:
	Graphics g;
	void SetUp() override { g.Clear(); }

	// One pixel before and after a colour was put on it by a pixel rule.
	struct PixelCase
	{
		pixel before;
		int r, g, b, a;
		pixel after;
	};

	// Takes the rule as a member pointer, so one loop serves both blendpixel and addpixel, and
	// deduces the table's length from the array reference. The pixel is rewritten before each
	// case, so cases do not depend on their order.
	template<size_t N>
	void ExpectPixelRule(void (Graphics::*rule)(int, int, int, int, int, int), const PixelCase (&cases)[N])
	{
		for (const PixelCase &c : cases)
		{
			g.frame[0] = c.before;
			(g.*rule)(0, 0, c.r, c.g, c.b, c.a);
			EXPECT_EQ(At(g, 0, 0), c.after) << std::hex << c.before << " a=" << std::dec << c.a;
		}
	}
};

TEST_F(GraphicsTest, BlendRuleArithmetic)
{
	// Below alpha 255 each channel is (colour * a + old * (255 - a)) >> 8. Dividing by 256 instead
	// of 255 is what loses a unit: 255 * 255 >> 8 = 254, or 0xFE.
	const PixelCase cases[] = {
		{0x000000, 200, 100, 50, 255, 0xC86432}, // opaque stores the colour
		{0xFFFFFF, 0, 0, 0, 0, 0xFEFEFE},        // alpha 0 still darkens by one
		{0x000000, 0, 0, 0, 0, 0x000000},
		{0x000000, 255, 255, 255, 254, 0xFDFDFD}, // no alpha below 255 reaches 255
		{0x808080, 255, 0, 0, 128, 0xBF3F3F},     // (255*128 + 128*127) >> 8 = 191, 128*127 >> 8 = 63
	};
	ExpectPixelRule(&Graphics::blendpixel, cases);
}

TEST_F(GraphicsTest, AddRuleSaturatesAndHasNoOpaqueShortcut)
{
	// Here the old value is scaled by 255 whatever the alpha, so white loses a unit even when
	// black is added. In the third case (128 * 255 + 255 * 255) >> 8 = 381, which is held at 255.
	const PixelCase cases[] = {
		{0xFFFFFF, 0, 0, 0, 255, 0xFEFEFE},
		{0x000000, 255, 255, 255, 255, 0xFEFEFE},
		{0x808080, 255, 255, 255, 255, 0xFFFFFF}, // sum past 255 saturates
		{0x102030, 100, 0, 0, 128, 0x411F2F},     // (16 * 255 + 100 * 128) >> 8 = 65; 32 * 255 >> 8 = 31
	};
	ExpectPixelRule(&Graphics::addpixel, cases);
}

TEST_F(GraphicsTest, XorRulePicksContrastingGrey)
{
	struct Case
	{
		pixel before, after;
	};
	// The grey depends only on the old pixel: light up to brightness 510 and dark from 765, so the
	// cutoff lies somewhere between the two.
	const Case cases[] = {
		{0x000000, 0xC0C0C0},
		{0xFF0000, 0xC0C0C0}, // brightness 510
		{0x00FF00, 0x404040}, // brightness 765
		{0xFFFFFF, 0x404040},
	};
	for (const Case &c : cases)
	{
		g.frame[0] = c.before;
		// A line whose ends coincide is one pixel, which exposes the xor rule by itself.
		g.xor_line(0, 0, 0, 0);
		EXPECT_EQ(At(g, 0, 0), c.after);
	}
}

TEST_F(GraphicsTest, PixelsClipAtAllFourEdges)
{
	// The first four points lie one step beyond each edge. Unclipped, (629, 0) would land on (0,
	// 1) and (-1, 5) on (628, 4), both inside the array but on the wrong row.
	const int points[][2] = {{629, 0}, {0, 424}, {-1, 5}, {5, -1}, {-100, -100}, {1000, 1000}};
	for (auto &p : points)
	{
		g.blendpixel(p[0], p[1], 255, 255, 255, 255);
		g.addpixel(p[0], p[1], 255, 255, 255, 255);
	}
	EXPECT_TRUE(Changed(g, 0).empty());

	const int corners[][2] = {{0, 0}, {628, 0}, {0, 423}, {628, 423}};
	for (auto &p : corners)
		g.blendpixel(p[0], p[1], 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{0, 0}, {628, 0}, {0, 423}, {628, 423}}));
}

TEST_F(GraphicsTest, XorFamilyClipsToTheSimulationField)
{
	g.xor_line(600, 380, 620, 380);
	g.xor_line(605, 370, 605, 400);
	g.xor_rect(605, 375, 20, 20);
	unsigned char bitmap[4] = {1, 1, 1, 1};
	g.xor_bitmap(bitmap, 611, 383, 2, 2);
	for (auto &p : Changed(g, 0))
	{
		EXPECT_LT(p.first, 612);
		EXPECT_LT(p.second, 384);
	}
	// The field is 612 by 384, smaller than the frame, so column 611 and row 383 are the last ones
	// drawn. Of the 2 by 2 bitmap only its top left pixel remains.
	EXPECT_EQ(At(g, 611, 380), 0xC0C0C0u);
	EXPECT_EQ(At(g, 611, 383), 0xC0C0C0u);
}

TEST_F(GraphicsTest, LineWalk)
{
	g.draw_line(10, 10, 10, 10, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{10, 10}}));

	// At x = 1 the exact y is 0.5 and at x = 3 it is 1.5; both ties go to the larger y. The same
	// set is expected from either end, so swapping the endpoints must not move a pixel.
	const PixelSet shallow{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
	g.Clear();
	g.draw_line(0, 0, 4, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), shallow);
	g.Clear();
	g.draw_line(4, 2, 0, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), shallow);

	// A steep line walks along y; the mirrored direction steps -1 in x.
	g.Clear();
	g.draw_line(10, 0, 8, 4, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{10, 0}, {9, 1}, {9, 2}, {8, 3}, {8, 4}}));

	// A diagonal is a tie and walks along x, one pixel per column.
	g.Clear();
	g.draw_line(0, 3, 3, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{0, 3}, {1, 2}, {2, 1}, {3, 0}}));
}

TEST_F(GraphicsTest, LinesClipPerPixel)
{
	// Clipping drops single pixels of the full walk: of the eleven columns -5 to 5, the six from 0
	// to 5 remain.
	g.draw_line(-5, 0, 5, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(0, 0, {"######"}));
	g.Clear();
	g.draw_line(620, 423, 640, 423, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0).size(), 9u);
}

TEST_F(GraphicsTest, RectangleOutlineAndFill)
{
	g.drawrect(2, 3, 4, 3, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(2, 3, {"####", "#..#", "####"}));

	g.Clear();
	g.fillrect(2, 3, 3, 2, 10, 20, 30, 255);
	EXPECT_EQ(Changed(g, 0), Picture(2, 3, {"###", "###"}));
	EXPECT_EQ(At(g, 4, 4), 0x0A141Eu);

	// Zero and negative sizes fill nothing.
	g.Clear();
	g.fillrect(10, 10, 0, 5, 255, 255, 255, 255);
	g.fillrect(10, 10, -3, 5, 255, 255, 255, 255);
	// The sides cover rows y + 1 to y + h - 2, so height 2 leaves them nothing to draw, while
	// height 5 below gives rows 11 to 13.
	g.drawrect(10, 10, 0, 2, 255, 255, 255, 255);
	EXPECT_TRUE(Changed(g, 0).empty());
	// The outline's loops run as written: no width means no top or bottom,
	// but the side loop still reaches columns x and x - 1.
	g.drawrect(10, 10, 0, 5, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(9, 11, {"##", "##", "##"}));
}

TEST_F(GraphicsTest, OnePixelRectangleIsBlendedTwice)
{
	Fill(g, 0xFFFFFF);
	// With height 1 the top and bottom edges are the same row, so its pixel is blended by both.
	g.drawrect(5, 5, 1, 1, 0, 0, 0, 128);
	// 255 * 127 >> 8 = 126, then 126 * 127 >> 8 = 62.
	EXPECT_EQ(At(g, 5, 5), 0x3E3E3Eu);
	g.fillrect(7, 7, 1, 1, 0, 0, 0, 128);
	EXPECT_EQ(At(g, 7, 7), 0x7E7E7Eu);
}

// A filled rectangle is the blend rule on each of its pixels, whatever its width and wherever it
// starts, over pixels of every channel value with stray top bytes among them; colours and
// alphas outside 0..255 included.
TEST_F(GraphicsTest, FilledRectangleIsTheBlendRuleOnEachPixel)
{
	Graphics expected;
	// Writes the same varied words to rows top to bottom - 1 of both frames. The unsigned product
	// wraps, which also fills the top bytes.
	auto background = [&](int top, int bottom) {
		for (int i = top * Graphics::FrameWidth; i < bottom * Graphics::FrameWidth; i++)
			g.frame[i] = expected.frame[i] = (pixel)(i * 2654435761u);
	};
	background(0, Graphics::FrameHeight);
	const int colours[][4] = {{255, 128, 0, 0}, {17, 114, 169, 1}, {0, 0, 0, 100}, {255, 255, 255, 128},
		{3, 250, 77, 254}, {40, 50, 60, 255}, {300, -2, 7, 90}, {9, 9, 9, 400}};
	for (const auto &c : colours)
		for (int x = 0; x < 4; x++)
			for (int w = 1; w <= 11; w++)
			{
				// Rows 3 and 4 are the only ones these rectangles touch. Restoring them gives each
				// case varied pixels instead of the result of the previous blend.
				background(3, 5);
				g.fillrect(x, 3, w, 2, c[0], c[1], c[2], c[3]);
				for (int j = 3; j < 5; j++)
					for (int i = x; i < x + w; i++)
						expected.blendpixel(i, j, c[0], c[1], c[2], c[3]);
				ASSERT_TRUE(SameFrame(g, expected)) << "alpha " << c[3] << " at " << x << " width " << w;
			}
	// Reaches beyond all four edges, so the expected result is one blend on each pixel of the
	// frame.
	g.fillrect(-3, -3, 700, 500, 17, 114, 169, 210);
	for (int j = 0; j < Graphics::FrameHeight; j++)
		for (int i = 0; i < Graphics::FrameWidth; i++)
			expected.blendpixel(i, j, 17, 114, 169, 210);
	EXPECT_TRUE(SameFrame(g, expected));
}

TEST_F(GraphicsTest, RectanglesClipAtTheEdges)
{
	g.fillrect(-2, -2, 4, 4, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(0, 0, {"##", "##"}));
	g.Clear();
	g.fillrect(627, 422, 5, 5, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(627, 422, {"##", "##"}));
	g.Clear();
	// The outline spans -1 to 1 both ways, so its hollow centre falls on (0, 0) and stays black.
	g.drawrect(-1, -1, 3, 3, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(0, 0, {".#", "##"}));
}

TEST_F(GraphicsTest, ClearRectClearsInsideTheOutline)
{
	Fill(g, 0xFFFFFF);
	// Clears columns x + 1 to x + w - 1 and the matching rows, so size 5 at 10 clears 11 to 14,
	// four each way. By the same rule size 1 clears nothing.
	g.clearrect(10, 10, 5, 5);
	PixelSet cleared;
	for (int y = 0; y < Graphics::FrameHeight; y++)
		for (int x = 0; x < Graphics::FrameWidth; x++)
			if (!At(g, x, y))
				cleared.insert({x, y});
	EXPECT_EQ(cleared, Picture(11, 11, {"####", "####", "####", "####"}));

	Fill(g, 0xFFFFFF);
	g.clearrect(-10, -10, 12, 12); // clipped to columns and rows 0..1
	EXPECT_EQ(Changed(g, 0xFFFFFF), Picture(0, 0, {"##", "##"}));

	Fill(g, 0xFFFFFF);
	g.clearrect(10, 10, 1, 1);
	EXPECT_TRUE(Changed(g, 0xFFFFFF).empty());
}

TEST_F(GraphicsTest, XorRectIsDotted)
{
	g.xor_rect(0, 0, 3, 3);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{0, 0}, {2, 0}, {0, 2}, {2, 2}}));
	g.Clear();
	g.xor_rect(0, 0, 4, 4);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{0, 0}, {2, 0}, {0, 2}, {3, 1}, {1, 3}, {3, 3}}));
	// Each pixel is xored once: on black every one is light grey.
	g.Clear();
	// Dots sit where the offsets from the corner add up to an even number. A second visit would
	// find light grey, which is bright enough to turn dark, so the colour check also catches
	// corners drawn twice.
	g.xor_rect(10, 10, 7, 6);
	for (auto &p : Changed(g, 0))
	{
		EXPECT_EQ(At(g, p.first, p.second), 0xC0C0C0u);
		EXPECT_EQ((p.first - 10 + p.second - 10) % 2, 0);
	}
}

TEST_F(GraphicsTest, XorBitmap)
{
	// One byte per pixel, row by row, and any nonzero value counts as set: the 7 at index 4 is
	// column 1 of row 1.
	unsigned char bitmap[6] = {1, 0, 1, 0, 7, 0};
	g.xor_bitmap(bitmap, 20, 30, 3, 2);
	EXPECT_EQ(Changed(g, 0), (PixelSet{{20, 30}, {22, 30}, {21, 31}}));
}

TEST_F(GraphicsTest, DegenerateEllipses)
{
	g.drawcircle(50, 50, 0, 3, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(50, 47, {"#", "#", "#", "#", "#", "#", "#"}));
	g.Clear();
	g.drawcircle(50, 50, 2, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(48, 50, {"#####"}));
	g.Clear();
	// A negative radius draws nothing, even when the other radius is 0 and would otherwise give a
	// straight line.
	g.drawcircle(50, 50, -1, 3, 255, 255, 255, 255);
	g.fillcircle(50, 50, -1, 3, 255, 255, 255, 255);
	g.drawcircle(50, 50, 0, -1, 255, 255, 255, 255);
	EXPECT_TRUE(Changed(g, 0).empty());

	const PixelSet plus = Picture(49, 49, {".#.", "###", ".#."});
	g.drawcircle(50, 50, 1, 1, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), plus);
	g.Clear();
	g.fillcircle(50, 50, 1, 1, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), plus);
}

TEST_F(GraphicsTest, EllipseOutlineAndFill)
{
	g.drawcircle(20, 20, 3, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(17, 18, {
		"...#...",
		".#####.",
		"##...##",
		".#####.",
		"...#...",
	}));
	g.Clear();
	g.fillcircle(20, 20, 3, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(g, 0), Picture(17, 18, {
		"...#...",
		".#####.",
		"#######",
		".#####.",
		"...#...",
	}));
}

TEST_F(GraphicsTest, EllipseOutlineDrawsNoPixelTwice)
{
	// Black at alpha 128 over white: once gives 0x7E, twice would give 0x3E.
	for (int rx = 1; rx <= 12; rx += 3)
		for (int ry = 0; ry <= 9; ry += 2)
		{
			Fill(g, 0xFFFFFF);
			g.drawcircle(100, 100, rx, ry, 0, 0, 0, 128);
			PixelSet drawn = Changed(g, 0xFFFFFF);
			// The extents below start from out of range values and mean something only if at least
			// one pixel was drawn.
			ASSERT_FALSE(drawn.empty());
			int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
			for (auto &p : drawn)
			{
				EXPECT_EQ(At(g, p.first, p.second), 0x7E7E7Eu) << rx << "," << ry;
				// The outline is symmetric about both axes.
				EXPECT_TRUE(drawn.count({200 - p.first, p.second}));
				// Mirroring about the centre at 100 maps a coordinate p to 200 - p.
				EXPECT_TRUE(drawn.count({p.first, 200 - p.second}));
				minX = std::min(minX, p.first);
				maxX = std::max(maxX, p.first);
				minY = std::min(minY, p.second);
				maxY = std::max(maxY, p.second);
			}
			EXPECT_EQ(minX, 100 - rx);
			EXPECT_EQ(maxX, 100 + rx);
			EXPECT_EQ(minY, 100 - ry);
			EXPECT_EQ(maxY, 100 + ry);
		}
}

TEST_F(GraphicsTest, EllipsesClipAtTheEdges)
{
	g.fillcircle(0, 0, 5, 5, 255, 255, 255, 255);
	g.fillcircle(628, 423, 5, 5, 255, 255, 255, 255);
	PixelSet drawn = Changed(g, 0);
	EXPECT_FALSE(drawn.empty());
	EXPECT_TRUE(drawn.count({0, 0}));
	EXPECT_TRUE(drawn.count({628, 423}));
}

TEST_F(GraphicsTest, DrawImageClipping)
{
	// No pixel of the image is black, so the number of changed pixels equals the number drawn.
	std::vector<pixel> image(20 * 20, 0xABCDEF);
	struct Case
	{
		int x, y;
		size_t pixels;
	};
	// The right edge differs from the other three: an image crossing it is skipped, not cut. With
	// width 20, x = 609 ends at column 628 and is the last position that draws.
	const Case cases[] = {
		{620, 0, 0},        // would cross the right edge: skipped whole
		{609, 0, 400},      // just fits
		{-25, 0, 0},        // wholly left of the frame
		{-5, 0, 15 * 20},   // left columns cut
		{0, -5, 20 * 15},   // top rows cut
		{0, -20, 0},        // wholly above
		{0, 414, 20 * 10},  // bottom rows cut
		{0, 424, 0},        // wholly below
		{-5, 410, 15 * 14}, // two edges at once
	};
	for (const Case &c : cases)
	{
		g.Clear();
		g.draw_image(image.data(), c.x, c.y, 20, 20, 255);
		PixelSet drawn = Changed(g, 0);
		EXPECT_EQ(drawn.size(), c.pixels) << c.x << "," << c.y;
		for (auto &p : drawn)
		{
			EXPECT_GE(p.first, std::max(c.x, 0));
			EXPECT_GE(p.second, std::max(c.y, 0));
		}
	}
	g.Clear();
	g.draw_image(image.data(), 0, 414, 20, 20, 255);
	EXPECT_EQ(At(g, 0, 414), 0xABCDEFu);
	EXPECT_EQ(At(g, 19, 423), 0xABCDEFu);
}

TEST_F(GraphicsTest, DrawImageBlendsOrCopies)
{
	pixel image[4] = {0xFF000000u | 0x102030, 0x405060, 0xFFFFFF, 0x000000};
	g.draw_image(image, 3, 4, 2, 2, 255);
	// The opaque copy moves words unchanged, top byte included.
	EXPECT_EQ(At(g, 3, 4), 0xFF102030u);
	EXPECT_EQ(At(g, 4, 4), 0x405060u);
	EXPECT_EQ(At(g, 3, 5), 0xFFFFFFu);

	Fill(g, 0x808080);
	g.draw_image(image, 3, 4, 2, 2, 128);
	// Blending ignores the image's top byte.
	EXPECT_EQ(At(g, 3, 4), PixRGB((0x10 * 128 + 128 * 127) >> 8, (0x20 * 128 + 128 * 127) >> 8, (0x30 * 128 + 128 * 127) >> 8));
	EXPECT_EQ(At(g, 3, 5), 0xBFBFBFu);

	g.Clear();
	// The casts choose between the pixel and VideoBuffer overloads, which a bare nullptr would
	// leave ambiguous.
	g.draw_image((const pixel *)nullptr, 0, 0, 2, 2, 255);
	g.draw_image(image, 0, 0, 0, 2, 255);
	g.draw_image((const VideoBuffer *)nullptr, 0, 0, 255);
	EXPECT_TRUE(Changed(g, 0).empty());

	VideoBuffer buffer(image, 2, 2);
	g.draw_image(buffer, 10, 10, 255);
	g.draw_image(&buffer, 20, 10, 255);
	EXPECT_EQ(At(g, 11, 10), 0x405060u);
	EXPECT_EQ(At(g, 21, 10), 0x405060u);
}

TEST_F(GraphicsTest, RgbaImageIsAddedWithScaledAlpha)
{
	// Width and height take one byte each, followed by red, green, blue and alpha for each pixel.
	// The second pixel has alpha 0, so it must leave black as it was.
	const unsigned char data[2 + 2 * 4] = {2, 1, 200, 100, 50, 255, 10, 20, 30, 0};
	g.draw_rgba_image(data, 5, 6, 0.5f);
	// Alpha (int)(255 * 0.5) = 127: 200 * 127 >> 8 = 99, 100 * 127 >> 8 = 49, 50 * 127 >> 8 = 24.
	EXPECT_EQ(At(g, 5, 6), PixRGB(99, 49, 24));
	EXPECT_EQ(At(g, 6, 6), 0u);

	// Width 0 with no pixel bytes behind the header, so the call has to return before reading any.
	const unsigned char empty[2] = {0, 1};
	g.Clear();
	g.draw_rgba_image(empty, 0, 0, 1.0f);
	g.draw_rgba_image(nullptr, 0, 0, 1.0f);
	EXPECT_TRUE(Changed(g, 0).empty());
}

TEST_F(GraphicsTest, ClearAndDumpFrame)
{
	Fill(g, 0x123456);
	VideoBuffer copy = g.DumpFrame();
	ASSERT_EQ(copy.width, 629);
	ASSERT_EQ(copy.height, 424);
	EXPECT_EQ(copy.pixels[628 + 423 * 629], 0x123456u);
	g.Clear();
	EXPECT_TRUE(Changed(g, 0).empty());
	EXPECT_EQ(copy.pixels[0], 0x123456u); // a copy, not a view
}

TEST_F(GraphicsTest, GradientRectDrawsNothing)
{
	g.gradientrect(0, 0, 100, 100, 255, 255, 255, 255, 255, 255, 255, 255);
	EXPECT_TRUE(Changed(g, 0).empty());
}

TEST(GenerateGradient, SortsStopsAndInterpolates)
{
	// The stops are given out of order on purpose. The sort works in the caller's arrays and moves
	// colours along with positions, which the checks on element 0 confirm.
	pixel colours[2] = {0xFF0000, 0x0000FF}; // A at 1.0, B at 0.0
	float positions[2] = {1.0f, 0.0f};
	unsigned char *ramp = Graphics::GenerateGradient(colours, positions, 2, 2);
	ASSERT_NE(ramp, nullptr);
	EXPECT_EQ(positions[0], 0.0f);
	EXPECT_EQ(colours[0], 0x0000FFu);
	// Entry i stands at t = i / size, so two entries give t = 0 and 0.5 and the stop at 1 is not
	// reached. Halfway, 127.5 is truncated to 127 in both red and blue.
	const unsigned char expected[6] = {0, 0, 255, 127, 0, 127};
	EXPECT_EQ(0, std::memcmp(ramp, expected, 6));
	std::free(ramp);
}

TEST(GenerateGradient, ThreeStops)
{
	pixel colours[3] = {0x000000, 0xC8C8C8, 0x646464};
	float positions[3] = {0.0f, 0.5f, 1.0f};
	unsigned char *ramp = Graphics::GenerateGradient(colours, positions, 3, 4);
	ASSERT_NE(ramp, nullptr);
	// t = 0, 0.25, 0.5, 0.75; the upper segment starts once t passes 0.5.
	const unsigned char grey[4] = {0, 100, 200, 150};
	for (int i = 0; i < 4; i++)
		for (int c = 0; c < 3; c++)
			EXPECT_EQ(ramp[3 * i + c], grey[i]) << i;
	std::free(ramp);
}

TEST(GenerateGradient, EqualPositionsGiveTheLowerStop)
{
	// Red and green share position 0.5, so the segment between them has no length to divide by.
	// The sort must also keep red ahead of green, or entry 51 would come out green.
	pixel colours[4] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
	float positions[4] = {0.0f, 0.5f, 0.5f, 1.0f};
	unsigned char *ramp = Graphics::GenerateGradient(colours, positions, 4, 100);
	ASSERT_NE(ramp, nullptr);
	// Entry 51 (t = 0.51) is the first past 0.5, on the empty segment between
	// the two stops at 0.5: the lower one's colour, red.
	EXPECT_EQ(ramp[3 * 51], 255);
	EXPECT_EQ(ramp[3 * 51 + 1], 0);
	// Entry 52 has moved on to the green to blue segment.
	EXPECT_EQ(ramp[3 * 52 + 2], (unsigned char)(int)(((0.52f - 0.5f) / 0.5f) * 255.0f));
	std::free(ramp);
}

TEST(GenerateGradient, RefusesTooFewStops)
{
	pixel colours[1] = {0xFFFFFF};
	float positions[1] = {0.5f};
	// Two stops are the least that form a segment; fewer, or null arrays, give a null result, so
	// there is nothing to free.
	EXPECT_EQ(Graphics::GenerateGradient(colours, positions, 1, 10), nullptr);
	EXPECT_EQ(Graphics::GenerateGradient(colours, positions, 0, 10), nullptr);
	EXPECT_EQ(Graphics::GenerateGradient(nullptr, nullptr, 2, 10), nullptr);
}

TEST(GenerateGradient, FlameRampEnds)
{
	// The renderer's flame ramp: dark at the bottom, bright yellow at the top.
	pixel colours[4] = {0xAF9F0F, 0xDFBF6F, 0x60300F, 0x000000};
	float positions[4] = {1.0f, 0.9f, 0.5f, 0.0f};
	unsigned char *ramp = Graphics::GenerateGradient(colours, positions, 4, 200);
	ASSERT_NE(ramp, nullptr);
	EXPECT_EQ(ramp[0], 0);
	EXPECT_EQ(ramp[1], 0);
	EXPECT_EQ(ramp[2], 0);
	EXPECT_EQ(ramp[3 * 100], 0x60);
	EXPECT_EQ(ramp[3 * 100 + 1], 0x30);
	EXPECT_EQ(ramp[3 * 100 + 2], 0x0F);
	std::free(ramp);
}

}
