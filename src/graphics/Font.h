// The built-in bitmap font: 256 glyphs, 10 rows high, four coverage levels.
//
// font_data holds the glyphs back to back, glyph 0 first. Each glyph is one
// width byte followed by ceil(20 * width / 8) bytes of 2-bit levels in reading
// order (row 0 left to right, then row 1, ...), four to a byte starting at the
// least significant bits; rows do not start on a byte boundary. Level 0 is
// transparent, 1 and 2 are one and two thirds, 3 is full coverage.
//
// font_ptrs holds the offset of each glyph in font_data (little-endian 16-bit
// words on this platform). Text drawing, measuring and the icon set read both
// tables directly; the glyph art itself lives in FontData.cpp.
#pragma once

constexpr int FontGlyphCount = 256;
constexpr int FontGlyphHeight = 10;
constexpr int FontLineHeight = 12;
constexpr int FontDataSize = 4653;

extern const unsigned char (&font_data)[FontDataSize];
extern const unsigned short (&font_ptrs)[FontGlyphCount];

// Walks the 2-bit levels of one glyph in reading order.
class GlyphReader
{
	const unsigned char *next;
	unsigned int bits = 0;
	int left = 0;

public:
	int width;

	explicit GlyphReader(unsigned char glyph) :
		next(font_data + font_ptrs[glyph] + 1),
		width(font_data[font_ptrs[glyph]])
	{
	}

	int NextLevel()
	{
		if (!left)
		{
			bits = *next++;
			left = 4;
		}
		int level = bits & 3;
		bits >>= 2;
		left--;
		return level;
	}
};
