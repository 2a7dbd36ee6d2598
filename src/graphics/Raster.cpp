#include "graphics/Raster.h"
#include "graphics/Font.h"

#include <algorithm>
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

template <class Put>
int WalkGlyph(int x, int y, int c, Put put)
{
	if (c < 0 || c >= FontGlyphCount)
		return x;
	GlyphReader glyph((unsigned char)c);
	for (int j = 0; j < FontGlyphHeight; j++)
		for (int i = 0; i < glyph.width; i++)
			put(x + i, y + j, glyph.NextLevel());
	return x + glyph.width;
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
		for (int j = y0; j < y1; j++)
			std::fill(vid + j * FrameWidth + x0, vid + j * FrameWidth + x1, colour);
		return;
	}
	for (int j = y0; j < y1; j++)
		for (int i = x0; i < x1; i++)
			BlendInto(vid[j * FrameWidth + i], r, g, b, a);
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
// at alpha 0 and so darkens the background by one). The blend terms of the
// four levels are worked out once per glyph.
int drawchar(pixel *vid, int x, int y, int c, int r, int g, int b, int a)
{
	struct Level
	{
		bool opaque;
		int keep, r, g, b;
	} levels[4];
	for (int v = 0; v < 4; v++)
	{
		int cover = a * v, al = cover / 3;
		levels[v] = {cover >= 765 && cover <= 767, 255 - al, r * al, g * al, b * al};
	}
	pixel opaque = PixRGB(r, g, b);
	return WalkGlyph(x, y, c, [&](int px, int py, int v) {
		if (!InFrame(px, py))
			return;
		pixel &p = vid[py * FrameWidth + px];
		const Level &l = levels[v];
		if (l.opaque)
			p = opaque;
		else
			p = PixRGB((l.r + PixR(p) * l.keep) >> 8, (l.g + PixG(p) * l.keep) >> 8, (l.b + PixB(p) * l.keep) >> 8);
	});
}

int addchar(pixel *vid, int x, int y, int c, int r, int g, int b, int a)
{
	return WalkGlyph(x, y, c, [&](int px, int py, int v) {
		if (InFrame(px, py))
			AddInto(vid[py * FrameWidth + px], r, g, b, (a * v) / 3);
	});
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
			break;
		case 0x0E:
			r = sr;
			g = sg;
			b = sb;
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
			break;
		case 0x01:
			r = 255 - r;
			g = 255 - g;
			b = 255 - b;
			inverted = !inverted;
			break;
		default:
			cx = drawchar(vid, cx, cy, c, r, g, b, a);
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
