/*
 * Checks VideoBuffer pixel by pixel: construction and copying, clipped drawing, resizing with and
 * without resampling, and font glyphs. The copy and nearest-neighbour tests start from Numbered,
 * where a pixel's value tells which source position it came from. The SetCharacter tests take the
 * expected shade from the font table through CellLevel, so they follow the glyph data rather than
 * a drawn copy of it. The tests build their own buffers and depend on no order.
 */
#include "graphics/VideoBuffer.h"
#include "graphics/Font.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Pixel i holds i + 1, so no pixel is 0 and a moved, lost or blank pixel shows. In a 4 wide buffer
// (2, 1) holds 1 * 4 + 2 + 1 = 7.
VideoBuffer Numbered(int w, int h)
{
	VideoBuffer b(w, h);
	for (int i = 0; i < w * h; i++)
		b.pixels[i] = (pixel)(i + 1);
	return b;
}

TEST(VideoBuffer, StartsBlackAndCopiesDeeply)
{
	VideoBuffer b(3, 2);
	EXPECT_EQ(b.width, 3);
	EXPECT_EQ(b.height, 2);
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(b.pixels[i], 0u);

	VideoBuffer source = Numbered(3, 2);
	VideoBuffer copy(source);
	VideoBuffer viaPointer(&source);
	// Writing to the source after both copies are made is what tells a deep copy from one that
	// shares the pixel array.
	source.pixels[0] = 99;
	EXPECT_EQ(copy.pixels[0], 1u);
	EXPECT_EQ(viaPointer.pixels[0], 1u);
	EXPECT_EQ(copy.pixels[5], 6u);

	pixel raw[2] = {7, 8};
	VideoBuffer fromArray(raw, 2, 1);
	raw[0] = 0;
	EXPECT_EQ(fromArray.pixels[0], 7u);
}

TEST(VideoBuffer, SetPixelScalesByAlphaAndClips)
{
	VideoBuffer b(4, 4);
	// Each channel becomes (c * alpha) >> 8, so even alpha 255 loses a little: 255 gives 254, 128
	// gives 127 and 10 gives 9.
	b.SetPixel(1, 2, 255, 128, 10, 255);
	EXPECT_EQ(b.pixels[2 * 4 + 1], PixRGB(254, 127, 9));
	b.SetPixel(0, 0, 200, 100, 50, 128);
	EXPECT_EQ(b.pixels[0], PixRGB(100, 50, 25));
	b.SetPixel(-1, 0, 255, 255, 255, 255);
	// Without the clip on x this would land on index 4, which is pixel (0, 1), and the count below
	// would be 3.
	b.SetPixel(4, 0, 255, 255, 255, 255);
	b.SetPixel(0, 4, 255, 255, 255, 255);
	b.SetPixel(0, -1, 255, 255, 255, 255);
	int set = 0;
	for (int i = 0; i < 16; i++)
		set += b.pixels[i] != 0;
	EXPECT_EQ(set, 2);
}

TEST(VideoBufferResize, DerivedAndFittedSizes)
{
	struct Case
	{
		int w, h, reqW, reqH;
		bool fixedRatio;
		int outW, outH;
	};
	// A side of -1 is derived from the other one: height 6 gives width 6 / 2 * 4 = 12. With a
	// fixed ratio the smaller scale wins: 100x50 into 200x40 scales by min(2, 0.8) and gives
	// 80x40.
	const Case cases[] = {
		{4, 2, 2, -1, true, 2, 1},
		{4, 2, -1, -1, true, 4, 2},
		{4, 2, -1, 6, false, 12, 6},
		{100, 50, 40, 40, true, 40, 20},
		{100, 50, 200, 40, true, 80, 40},
		{100, 50, 200, 40, false, 200, 40},
	};
	for (const Case &c : cases)
		for (bool resample : {false, true})
		{
			VideoBuffer b = Numbered(c.w, c.h);
			b.Resize(c.reqW, c.reqH, resample, c.fixedRatio);
			EXPECT_EQ(b.width, c.outW) << c.w << "x" << c.h << " to " << c.reqW << "x" << c.reqH;
			EXPECT_EQ(b.height, c.outH) << c.w << "x" << c.h << " to " << c.reqW << "x" << c.reqH;
		}
	VideoBuffer b = Numbered(10, 4);
	b.Resize(0.5f, false);
	EXPECT_EQ(b.width, 5);
	EXPECT_EQ(b.height, 2);
}

TEST(VideoBufferResize, SizesBelowOneLeaveTheBufferUnchanged)
{
	// The resampler makes nothing of a size below 1, and a negative size is no size at all.
	const int requests[][2] = {{0, 5}, {5, 0}, {-3, 5}, {1, -1}, {0, -1}};
	for (auto &r : requests)
		for (bool resample : {false, true})
		{
			if (!resample && r[0] != -3)
				continue;  // a zero size by nearest neighbour empties the buffer (below)
			VideoBuffer b = Numbered(4, 2);
			b.Resize(r[0], r[1], resample, false);
			EXPECT_EQ(b.width, 4);
			EXPECT_EQ(b.height, 2);
			// The last pixel must survive too, as keeping only the dimensions would not prove that
			// the image was left alone.
			EXPECT_EQ(b.pixels[7], 8u);
		}
	// A source without area has no ratio to scale by, so it keeps its size whatever is asked for.
	VideoBuffer empty(0, 0);
	empty.Resize(10, 10, false, true);
	EXPECT_EQ(empty.width, 0);
	VideoBuffer flat(5, 0);
	flat.Resize(10, -1, true, true);
	EXPECT_EQ(flat.width, 5);
	EXPECT_EQ(flat.height, 0);
}

TEST(VideoBufferResize, ZeroSizeByNearestNeighbourGivesAnEmptyBufferOfThatSize)
{
	struct Case
	{
		int reqW, reqH, width, height;
	};
	// 1 x -1 derives a height of (int)(1 / 4 * 2) = 0.
	const Case cases[] = {{0, 5, 0, 5}, {5, 0, 5, 0}, {1, -1, 1, 0}, {0, -1, 0, 0}, {0, 0, 0, 0}};
	for (const Case &c : cases)
	{
		VideoBuffer b = Numbered(4, 2);
		b.Resize(c.reqW, c.reqH, false, false);
		EXPECT_EQ(b.width, c.width) << c.reqW << "x" << c.reqH;
		EXPECT_EQ(b.height, c.height) << c.reqW << "x" << c.reqH;
	}
	// The emptied buffer stays usable: drawing into it touches nothing.
	VideoBuffer b = Numbered(4, 2);
	b.Resize(0, 2, false, false);
	// With a width of 0 even x = 0 lies outside, so the clip has to reject the write.
	b.SetPixel(0, 0, 255, 255, 255, 255);
	VideoBuffer copy(b);
	EXPECT_EQ(copy.width, 0);
	EXPECT_EQ(copy.height, 2);
}

TEST(VideoBufferResize, NearestNeighbour)
{
	VideoBuffer up = Numbered(2, 2);
	up.Resize(4, 4, false, false);
	// Each source pixel becomes a 2 x 2 block, with no blending between neighbours.
	const pixel expectedUp[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
	for (int i = 0; i < 16; i++)
		EXPECT_EQ(up.pixels[i], expectedUp[i]) << i;

	VideoBuffer down = Numbered(4, 4);
	down.Resize(2, 2, false, false);
	const pixel expectedDown[4] = {1, 3, 9, 11}; // (0,0), (2,0), (0,2), (2,2)
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(down.pixels[i], expectedDown[i]) << i;
}

TEST(VideoBufferResize, ResampledUniformImageStaysUniform)
{
	VideoBuffer b(30, 20);
	for (int i = 0; i < 600; i++)
		b.pixels[i] = 0x4080C0;
	// The ratio turns 12x12 into 12x8, as 12 / 30 = 0.4 is the smaller scale. Filter weights that
	// did not add up to one, at the borders for instance, would shift the flat colour.
	b.Resize(12, 12, true, true);
	ASSERT_EQ(b.width, 12);
	ASSERT_EQ(b.height, 8);
	for (int i = 0; i < 12 * 8; i++)
		EXPECT_EQ(b.pixels[i], 0x4080C0u) << i;
}

// Reads a glyph pixel's level, 0 to 3. The glyph's first byte is its width; the levels follow row
// by row, two bits each, lowest bits first. For width 10, column 3 of row 1 starts at bit 26: byte
// 3 after the width, shifted by 2.
int CellLevel(int glyph, int col, int row)
{
	int w = font_data[font_ptrs[glyph]];
	int bit = 2 * (row * w + col);
	return (font_data[font_ptrs[glyph] + 1 + bit / 8] >> (bit % 8)) & 3;
}

TEST(VideoBufferGlyphs, SetCharacterWritesTheWholeCell)
{
	VideoBuffer b(20, 12);
	for (int i = 0; i < 240; i++)
		b.pixels[i] = 0x123456;
	const int glyph = 0x86; // the round badge, 10 wide
	// The result is the x for the next character: 1 + 10 = 11.
	EXPECT_EQ(b.SetCharacter(1, 1, glyph, 255, 255, 255, 255), 11);
	const pixel byLevel[4] = {0x000000, 0x545454, 0xA9A9A9, 0xFEFEFE}; // (255 * al) >> 8
	for (int row = 0; row < 10; row++)
		for (int col = 0; col < 10; col++)
			EXPECT_EQ(b.pixels[(1 + row) * 20 + 1 + col], byLevel[CellLevel(glyph, col, row)]) << col << "," << row;
	// The cell covers 1 to 10 both ways, so (0, 0) and (11, 11) lie just outside it and keep the
	// background.
	EXPECT_EQ(b.pixels[0], 0x123456u);
	EXPECT_EQ(b.pixels[11 * 20 + 11], 0x123456u);
}

TEST(VideoBufferGlyphs, SetCharacterClipsAndStillAdvances)
{
	VideoBuffer b(8, 12);
	// Two columns are cut off on the left, so buffer column 0 shows glyph column 2. The advance
	// ignores the clipping: -2 + 10 = 8.
	EXPECT_EQ(b.SetCharacter(-2, 0, 0x86, 255, 255, 255, 255), 8);
	for (int row = 0; row < 10; row++)
		for (int col = 0; col < 8; col++)
			EXPECT_EQ(b.pixels[row * 8 + col] != 0, CellLevel(0x86, col + 2, row) != 0) << col << "," << row;
	EXPECT_EQ(b.SetCharacter(50, 50, 'A', 255, 255, 255, 255), 56);
	// Character 300 has no glyph, so x comes back without an advance.
	EXPECT_EQ(b.SetCharacter(0, 0, 300, 255, 255, 255, 255), 0);
}

TEST(VideoBufferGlyphs, BlendAndAdd)
{
	VideoBuffer b(12, 10);
	for (int i = 0; i < 120; i++)
		b.pixels[i] = 0x808080;
	b.BlendCharacter(0, 0, 0xDB, 255, 0, 0, 255); // a full square at rows 2..6, columns 2..6
	EXPECT_EQ(b.pixels[4 * 12 + 4], 0xFF0000u);
	EXPECT_EQ(b.pixels[0], 0x7F7F7Fu); // level 0 blends at alpha 0

	for (int i = 0; i < 120; i++)
		b.pixels[i] = 0x808080;
	b.AddCharacter(0, 0, 0xDB, 255, 0, 0, 255);
	// The background's 0x80 drops to 0x7F; red then stops at 0xFF instead of carrying into the
	// next channel.
	EXPECT_EQ(b.pixels[4 * 12 + 4], 0xFF7F7Fu);
	EXPECT_EQ(b.pixels[0], 0x7F7F7Fu);
}

}
