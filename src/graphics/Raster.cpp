#include "graphics/Raster.h"
#include "graphics/Font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace raster
{

namespace
{

// The one line walk behind both line kinds: along the longer axis (x on a
// tie), from the end with the smaller major coordinate, stepping the minor
// coordinate once the accumulated error reaches one half.
template <class Plot>
void WalkLine(int x1, int y1, int x2, int y2, Plot plot)
{
	bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
	if (steep)
	{
		std::swap(x1, y1);
		std::swap(x2, y2);
	}
	if (x1 > x2)
	{
		std::swap(x1, x2);
		std::swap(y1, y2);
	}
	float de = x2 != x1 ? (float)std::abs(y2 - y1) / (float)(x2 - x1) : 0.0f;
	int step = y2 > y1 ? 1 : -1;
	float e = 0.0f;
	int minor = y1;
	for (int major = x1; major <= x2; major++)
	{
		if (steep)
			plot(minor, major);
		else
			plot(major, minor);
		e += de;
		if (e >= 0.5f)
		{
			minor += step;
			e -= 1.0f;
		}
	}
}

// Whether offset (i, t) of the ellipse's bounding box lies inside it; the
// products are compared in double so that large radii do not overflow.
bool InsideEllipse(int i, int t, int rx, int ry)
{
	double di = i - rx, dt = t - ry, drx = rx, dry = ry;
	return dry * dry * di * di + drx * drx * dt * dt <= drx * drx * dry * dry;
}

// A zero horizontal radius is a plain column (both ellipse kinds agree).
void DrawColumn(pixel *vid, int x, int y, int ry, int r, int g, int b, int a)
{
	if (ry < 0 || x > FrameWidth - 1)
		return;
	for (int j = y - ry; j <= y + ry; j++)
		blendpixel(vid, x, j, r, g, b, a);
}

void SelectColour(unsigned char letter, int &r, int &g, int &b)
{
	switch (letter)
	{
	case 'b': r = 0; g = 0; b = 255; break;
	case 'g': r = 192; g = 192; b = 192; break;
	case 'l': r = 255; g = 75; b = 75; break;
	case 'o': r = 255; g = 216; b = 32; break;
	case 'r': r = 255; g = 0; b = 0; break;
	case 't': r = 32; g = 170; b = 255; break;
	case 'w': r = 255; g = 255; b = 255; break;
	default: break;
	}
}

// Whether a colour and alpha lie inside 0..255, the range in which the word-wide blends below
// give the blend rule's results. Anything else takes the rule channel by channel.
bool InByteRange(int r, int g, int b, int a)
{
	return ((unsigned)r | (unsigned)g | (unsigned)b | (unsigned)a) <= 255;
}

// Four pixels as their bytes in memory, and the same bytes widened to 16-bit lanes. GCC and
// clang turn arithmetic on these into vector instructions (SSE2 on x86-64).
typedef uint8_t PixelBytes4 __attribute__((vector_size(16)));
typedef uint16_t PixelLanes4 __attribute__((vector_size(32)));

// A pixel's bytes in the order they lie in memory, whatever the byte order of the platform.
std::array<unsigned char, 4> BytesOf(pixel p)
{
	std::array<unsigned char, 4> bytes;
	std::memcpy(bytes.data(), &p, sizeof(p));
	return bytes;
}

// The blend rule with one colour and alpha on four pixels at once, one 16-bit lane per byte:
// c * a + p * (255 - a) stays below 65536 for values in 0..255, so a lane holds it whole, and
// its >> 8 is the rule's channel. The top byte of every pixel comes out 0.
class QuadBlend
{
	PixelLanes4 keep, add;
	PixelBytes4 channels;

public:
	// a is below 255 (255 stores the colour); all four lie in 0..255.
	QuadBlend(int r, int g, int b, int a)
	{
		// Lane k is byte k of a pixel in memory.
		const auto colourBytes = BytesOf(PixRGB(r, g, b)), maskBytes = BytesOf(PixRGB(255, 255, 255));
		for (int k = 0; k < 16; k++)
		{
			keep[k] = (uint16_t)(255 - a);
			add[k] = (uint16_t)(colourBytes[k % 4] * a);
			channels[k] = maskBytes[k % 4];
		}
	}

	PixelBytes4 Four(PixelBytes4 p) const
	{
		PixelLanes4 wide = (__builtin_convertvector(p, PixelLanes4) * keep + add) >> 8;
		return __builtin_convertvector(wide, PixelBytes4) & channels;
	}
};

// four(bytes) over every whole block of four pixels of a row segment of n pixels, then
// one(pixel) over the rest.
template<class Four, class One>
void ForQuads(pixel *row, int n, Four four, One one)
{
	int i = 0;
	for (; i + 4 <= n; i += 4)
	{
		PixelBytes4 block;
		std::memcpy(&block, row + i, sizeof(block));
		block = four(block);
		std::memcpy(row + i, &block, sizeof(block));
	}
	for (; i < n; i++)
		one(row[i]);
}

// A glyph's levels cut into rows: row j holds its width's levels two bits each from bit 0, in
// reading order (the font's widths, at most 12, fit a word). Built once from the packed font.
struct GlyphRows
{
	int width;
	uint32_t rows[FontGlyphHeight];
};

const GlyphRows &RowsOf(int c)
{
	static const std::array<GlyphRows, FontGlyphCount> table = [] {
		std::array<GlyphRows, FontGlyphCount> glyphs{};
		for (int glyph = 0; glyph < FontGlyphCount; glyph++)
		{
			GlyphReader reader((unsigned char)glyph);
			glyphs[glyph].width = reader.width;
			for (int j = 0; j < FontGlyphHeight; j++)
				for (int i = 0; i < reader.width; i++)
					glyphs[glyph].rows[j] |= (uint32_t)reader.NextLevel() << (2 * i);
		}
		return glyphs;
	}();
	return table[c];
}

// Two pixels as their bytes in memory, and the same bytes widened to 16-bit lanes.
typedef uint8_t PixelBytes2 __attribute__((vector_size(8)));
typedef uint16_t PixelLanes2 __attribute__((vector_size(16)));

// drawchar's ink: the terms of the four coverage levels for one colour and alpha, worked out
// once for a run of glyphs in that colour. Inside the byte range every level is one step on each
// channel, (p * keep + add) >> 8, full coverage at alpha 255 included (keep 0 and the colour
// shifted up), taken on two pixels at once in 16-bit lanes for each pair of levels; outside it
// the blend rule runs channel by channel as written.
class GlyphInk
{
	bool exact;
	bool opaque[4];
	pixel solid;
	int keep[4], red[4], green[4], blue[4];
	// Exact: a lone pixel's terms for the 32-bit form, red and blue in two 16-bit lanes, green
	// beside the top byte; and two pixels' lanes by the pair of levels (first pixel's in bits 0-1).
	uint32_t wordRedBlue[4], wordGreen[4];
	PixelLanes2 pairKeep[16], pairAdd[16];

	// Every pixel of the glyph's cell inside the frame, row by row: pairs(row, levels, w) on a
	// row wholly inside the frame's columns, one(pixel, level) on each pixel of a cut row.
	template <class Pairs, class One>
	static int Walk(pixel *vid, int x, int y, int c, Pairs pairs, One one)
	{
		if (c < 0 || c >= FontGlyphCount)
			return x;
		const GlyphRows &glyph = RowsOf(c);
		int w = glyph.width;
		bool inside = x >= 0 && x <= FrameWidth - w;
		for (int j = 0; j < FontGlyphHeight; j++)
		{
			int py = y + j;
			if (py < 0 || py >= FrameHeight)
				continue;
			pixel *row = vid + py * FrameWidth;
			uint32_t levels = glyph.rows[j];
			if (inside)
				pairs(row + x, levels, w);
			else
				for (int i = 0; i < w; i++, levels >>= 2)
					if (x + i >= 0 && x + i < FrameWidth)
						one(row[x + i], (int)(levels & 3));
		}
		return x + w;
	}

	pixel ExactOne(pixel p, int v) const
	{
		uint32_t k = (uint32_t)keep[v];
		return ((((p & 0xFF00FF) * k + wordRedBlue[v]) >> 8) & 0xFF00FF) | ((((p >> 8) & 0xFF00FF) * k + wordGreen[v]) & 0xFF00);
	}

	void ExactRow(pixel *row, uint32_t levels, int w) const
	{
		const PixelBytes2 zero = {};
		int i = 0;
		for (; i + 2 <= w; i += 2, levels >>= 4)
		{
			PixelBytes2 two;
			std::memcpy(&two, row + i, sizeof(two));
			PixelLanes2 wide = (PixelLanes2)__builtin_shufflevector(two, zero, 0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
			wide = (wide * pairKeep[levels & 15] + pairAdd[levels & 15]) >> 8;
			two = __builtin_convertvector(wide, PixelBytes2);
			std::memcpy(row + i, &two, sizeof(two));
		}
		if (i < w)
			row[i] = ExactOne(row[i], (int)(levels & 3));
	}

	pixel RuleOne(pixel p, int v) const
	{
		if (opaque[v])
			return solid;
		return PixRGB((red[v] + PixR(p) * keep[v]) >> 8, (green[v] + PixG(p) * keep[v]) >> 8, (blue[v] + PixB(p) * keep[v]) >> 8);
	}

public:
	GlyphInk(int r, int g, int b, int a) :
		exact(InByteRange(r, g, b, a)),
		solid(PixRGB(r, g, b))
	{
		for (int v = 0; v < 4; v++)
		{
			int cover = a * v, al = cover / 3;
			opaque[v] = cover >= 765 && cover <= 767;
			keep[v] = 255 - al;
			red[v] = r * al;
			green[v] = g * al;
			blue[v] = b * al;
		}
		if (!exact)
			return;
		// One pixel's lanes per level, lane k being byte k of the pixel in memory; the top byte's
		// lanes stay 0, so it comes out 0.
		const auto colourBytes = BytesOf(solid), channelBytes = BytesOf(PixRGB(255, 255, 255));
		uint16_t levelKeep[4][4] = {}, levelAdd[4][4] = {};
		for (int v = 0; v < 4; v++)
		{
			if (opaque[v])
			{
				keep[v] = 0;
				wordRedBlue[v] = (((uint32_t)r << 16) | (uint32_t)b) << 8;
				wordGreen[v] = (uint32_t)g << 8;
			}
			else
			{
				wordRedBlue[v] = ((uint32_t)red[v] << 16) | (uint32_t)blue[v];
				wordGreen[v] = (uint32_t)green[v];
			}
			int al = 255 - keep[v];
			for (int k = 0; k < 4; k++)
				if (channelBytes[k])
				{
					levelKeep[v][k] = (uint16_t)keep[v];
					levelAdd[v][k] = (uint16_t)(opaque[v] ? colourBytes[k] << 8 : colourBytes[k] * al);
				}
		}
		for (int n = 0; n < 16; n++)
			for (int k = 0; k < 4; k++)
			{
				pairKeep[n][k] = levelKeep[n & 3][k];
				pairKeep[n][4 + k] = levelKeep[n >> 2][k];
				pairAdd[n][k] = levelAdd[n & 3][k];
				pairAdd[n][4 + k] = levelAdd[n >> 2][k];
			}
	}

	int Draw(pixel *vid, int x, int y, int c) const
	{
		if (exact)
			return Walk(
				vid, x, y, c, [this](pixel *row, uint32_t levels, int w) { ExactRow(row, levels, w); },
				[this](pixel &p, int v) { p = ExactOne(p, v); });
		return Walk(
			vid, x, y, c,
			[this](pixel *row, uint32_t levels, int w) {
				for (int i = 0; i < w; i++, levels >>= 2)
					row[i] = RuleOne(row[i], (int)(levels & 3));
			},
			[this](pixel &p, int v) { p = RuleOne(p, v); });
	}
};
}

void draw_line(pixel *vid, int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
	WalkLine(x1, y1, x2, y2, [&](int x, int y) { blendpixel(vid, x, y, r, g, b, a); });
}

void xor_line(pixel *vid, int x1, int y1, int x2, int y2)
{
	WalkLine(x1, y1, x2, y2, [&](int x, int y) { xorpixel(vid, x, y); });
}

// Written exactly as the loops go: a one-pixel-high rectangle blends its row
// twice, a one-pixel-wide one its sides twice (invisible at alpha 255).
void drawrect(pixel *vid, int x, int y, int w, int h, int r, int g, int b, int a)
{
	for (int i = 0; i < w; i++)
	{
		blendpixel(vid, x + i, y, r, g, b, a);
		blendpixel(vid, x + i, y + h - 1, r, g, b, a);
	}
	if (h >= 3)
		for (int j = 1; j < h - 1; j++)
		{
			blendpixel(vid, x, y + j, r, g, b, a);
			blendpixel(vid, x + w - 1, y + j, r, g, b, a);
		}
}

void fillrect(pixel *vid, int x, int y, int w, int h, int r, int g, int b, int a)
{
	int x0 = std::max(x, 0), x1 = std::min(x + w, FrameWidth);
	int y0 = std::max(y, 0), y1 = std::min(y + h, FrameHeight);
	if (x0 >= x1 || y0 >= y1)
		return;
	if (a == 255)
	{
		pixel colour = PixRGB(r, g, b);
		PixelBytes4 four;
		for (int k = 0; k < 4; k++)
			std::memcpy((unsigned char *)&four + 4 * k, &colour, 4);
		for (int j = y0; j < y1; j++)
			ForQuads(vid + j * FrameWidth + x0, x1 - x0, [four](PixelBytes4) { return four; }, [colour](pixel &p) { p = colour; });
		return;
	}
	auto blendOne = [&](pixel &p) { BlendInto(p, r, g, b, a); };
	if (!InByteRange(r, g, b, a))
	{
		for (int j = y0; j < y1; j++)
			for (int i = x0; i < x1; i++)
				blendOne(vid[j * FrameWidth + i]);
		return;
	}
	QuadBlend blend(r, g, b, a);
	for (int j = y0; j < y1; j++)
		ForQuads(vid + j * FrameWidth + x0, x1 - x0, [&blend](PixelBytes4 p) { return blend.Four(p); }, blendOne);
}

// Clears columns x + 1 .. x + w - 1 and rows y + 1 .. y + h - 1: dialogs pass
// their box grown by a pixel on each side to wipe a margin with it.
void clearrect(pixel *vid, int x, int y, int w, int h)
{
	int x0 = std::max(x + 1, 0), x1 = std::min(x + w - 1, FrameWidth - 1);
	int y0 = std::max(y + 1, 0), y1 = std::min(y + h - 1, FrameHeight - 1);
	if (x0 > x1 || y0 > y1)
		return;
	for (int j = y0; j <= y1; j++)
		std::memset(vid + j * FrameWidth + x0, 0, (x1 - x0 + 1) * sizeof(pixel));
}

// Dotted outline: the outline pixels whose offsets (i, j) sum to an even
// number, each visited exactly once since xor depends on what is underneath.
void xor_rect(pixel *vid, int x, int y, int w, int h)
{
	for (int i = 0; i < w; i += 2)
		xorpixel(vid, x + i, y);
	if (h != 1)
	{
		for (int i = (h % 2) ? 2 : 1; i < w; i += 2)
			xorpixel(vid, x + i, y + h - 1);
		if (h >= 3)
			for (int j = 2; j < h; j += 2)
				xorpixel(vid, x, y + j);
	}
	if (w != 1)
		for (int j = (w % 2) ? 2 : 1; j < h - 1; j += 2)
			xorpixel(vid, x + w - 1, y + j);
}

void xor_bitmap(pixel *vid, const unsigned char *bitmap, int x, int y, int w, int h)
{
	if (!bitmap)
		return;
	for (int j = 0; j < h; j++)
		for (int i = 0; i < w; i++)
			if (bitmap[j * w + i])
				xorpixel(vid, x + i, y + j);
}

// Outline: for each column offset i the run of rows from the previous
// column's edge to this one's, mirrored into the four quadrants without
// drawing the pixels on the axes twice.
void drawcircle(pixel *vid, int x, int y, int rx, int ry, int r, int g, int b, int a)
{
	if (rx == 0)
	{
		DrawColumn(vid, x, y, ry, r, g, b, a);
		return;
	}
	if (rx < 0)
		return;
	int top = ry;
	for (int i = 0; i <= rx; i++)
	{
		int bottom = top;
		while (InsideEllipse(i, top, rx, ry))
			top++;
		if (top != bottom)
			top--;
		for (int j = bottom; j <= top; j++)
		{
			blendpixel(vid, x - rx + i, y - ry + j, r, g, b, a);
			if (i != rx)
				blendpixel(vid, x + rx - i, y - ry + j, r, g, b, a);
			if (j != ry)
			{
				blendpixel(vid, x - rx + i, y + ry - j, r, g, b, a);
				if (i != rx)
					blendpixel(vid, x + rx - i, y + ry - j, r, g, b, a);
			}
		}
	}
}

void fillcircle(pixel *vid, int x, int y, int rx, int ry, int r, int g, int b, int a)
{
	if (rx == 0)
	{
		DrawColumn(vid, x, y, ry, r, g, b, a);
		return;
	}
	if (rx < 0)
		return;
	int top = ry + 1;
	for (int i = 0; i <= rx; i++)
	{
		while (InsideEllipse(i, top, rx, ry))
			top++;
		int bottom = 2 * ry - top;
		for (int j = bottom + 1; j < top; j++)
		{
			blendpixel(vid, x - rx + i, y - ry + j, r, g, b, a);
			if (i != rx)
				blendpixel(vid, x + rx - i, y - ry + j, r, g, b, a);
		}
	}
}

// An image that would cross the right edge is skipped whole (callers lay
// their images out inside the frame); the other three edges clip.
void draw_image(pixel *vid, const pixel *img, int x, int y, int w, int h, int a)
{
	if (!img || w <= 0 || h <= 0 || x > FrameWidth - w)
		return;
	if (x + w <= 0 || y + h <= 0 || y >= FrameHeight)
		return;
	int firstRow = y < 0 ? -y : 0;
	int endRow = std::min(h, FrameHeight - y);
	int firstCol = x < 0 ? -x : 0;
	for (int row = firstRow; row < endRow; row++)
	{
		const pixel *src = img + (long)row * w;
		pixel *dst = vid + (y + row) * FrameWidth + x;
		if (a >= 255)
			std::memcpy(dst + firstCol, src + firstCol, (w - firstCol) * sizeof(pixel));
		else
			for (int col = firstCol; col < w; col++)
				BlendInto(dst[col], PixR(src[col]), PixG(src[col]), PixB(src[col]), a);
	}
}

void draw_rgba_image(pixel *vid, const unsigned char *data, int x, int y, float alpha)
{
	if (!data || !data[0] || !data[1])
		return;
	int w = data[0], h = data[1];
	const unsigned char *p = data + 2;
	for (int row = 0; row < h; row++)
		for (int col = 0; col < w; col++, p += 4)
			addpixel(vid, x + col, y + row, p[0], p[1], p[2], (int)(p[3] * alpha));
}

// Every pixel of the glyph's cell is written, level 0 included (which blends
// at alpha 0 and so darkens the background by one).
int drawchar(pixel *vid, int x, int y, int c, int r, int g, int b, int a)
{
	return GlyphInk(r, g, b, a).Draw(vid, x, y, c);
}

int addchar(pixel *vid, int x, int y, int c, int r, int g, int b, int a)
{
	if (c < 0 || c >= FontGlyphCount)
		return x;
	const GlyphRows &glyph = RowsOf(c);
	for (int j = 0; j < FontGlyphHeight; j++)
	{
		uint32_t levels = glyph.rows[j];
		for (int i = 0; i < glyph.width; i++, levels >>= 2)
			addpixel(vid, x + i, y + j, r, g, b, (a * (int)(levels & 3)) / 3);
	}
	return x + glyph.width;
}

// In-text codes: 0x01 inverts, 0x08 + letter picks a colour, 0x0F + r, g, b
// sets one and saves the previous, 0x0E restores it, '\n' breaks the line.
// A code cut short by the end of the text ends it; nothing past the
// terminator is ever read.
int drawtext(pixel *vid, int x, int y, const char *text, int r, int g, int b, int a)
{
	if (!text || !text[0])
		return 0;
	int cx = x, cy = y;
	int sr = r, sg = g, sb = b;
	bool inverted = false;
	// The ink is worked out again only when a code has changed the colour.
	GlyphInk ink(r, g, b, a);
	bool inkStale = false;
	for (const char *s = text; *s; s++)
	{
		unsigned char c = (unsigned char)*s;
		switch (c)
		{
		case '\n':
			cx = x;
			cy += FontLineHeight;
			break;
		case 0x08:
			if (!s[1])
				return x;
			s++;
			SelectColour((unsigned char)*s, r, g, b);
			if (inverted)
			{
				r = 255 - r;
				g = 255 - g;
				b = 255 - b;
			}
			inkStale = true;
			break;
		case 0x0E:
			r = sr;
			g = sg;
			b = sb;
			inkStale = true;
			break;
		case 0x0F:
			if (!s[1] || !s[2] || !s[3])
				return x;
			sr = r;
			sg = g;
			sb = b;
			r = (unsigned char)s[1];
			g = (unsigned char)s[2];
			b = (unsigned char)s[3];
			s += 3;
			inkStale = true;
			break;
		case 0x01:
			r = 255 - r;
			g = 255 - g;
			b = 255 - b;
			inverted = !inverted;
			inkStale = true;
			break;
		default:
			if (inkStale)
			{
				ink = GlyphInk(r, g, b, a);
				inkStale = false;
			}
			cx = ink.Draw(vid, cx, cy, c);
			break;
		}
	}
	return x;
}

void drawtext_outline(pixel *vid, int x, int y, const char *text, int r, int g, int b, int a)
{
	drawtext(vid, x - 1, y - 1, text, 0, 0, 0, 120);
	drawtext(vid, x + 1, y + 1, text, 0, 0, 0, 120);
	drawtext(vid, x - 1, y + 1, text, 0, 0, 0, 120);
	drawtext(vid, x + 1, y - 1, text, 0, 0, 0, 120);
	drawtext(vid, x, y, text, r, g, b, a);
}

}
