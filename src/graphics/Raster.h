// Pixel rules and drawing primitives on a bare 629 x 424 frame of 0x00RRGGBB
// words (row stride 629). Graphics draws into its own frame through these, and
// the simulation renderer uses the very same functions on whichever frame it is
// drawing into (its off-screen frame during gravity lensing), so both agree
// pixel for pixel.
//
// Every primitive clips per pixel to the whole frame, except the xor family,
// which clips to the 612 x 384 simulation field. Colour and alpha arguments are
// expected in 0..255 and are not clamped.
#pragma once
#include "graphics/Pixel.h"
#include "simulation/SimulationConfig.h"

namespace raster
{

constexpr int FrameWidth = 629;
constexpr int FrameHeight = 424;
using ::FieldHeight;
using ::FieldWidth;
using ::InField;

inline bool InFrame(int x, int y)
{
	return x >= 0 && y >= 0 && x < FrameWidth && y < FrameHeight;
}

// Blend rule: alpha 255 stores the colour; anything else mixes with >> 8, so
// alpha 0 still darkens every non-zero channel by one.
inline void BlendInto(pixel &p, int r, int g, int b, int a)
{
	if (a == 255)
	{
		p = PixRGB(r, g, b);
		return;
	}
	int ia = 255 - a;
	p = PixRGB((r * a + PixR(p) * ia) >> 8, (g * a + PixG(p) * ia) >> 8, (b * a + PixB(p) * ia) >> 8);
}

inline int AddChannel(int old, int c, int a)
{
	unsigned int sum = ((unsigned int)old * 255u + (unsigned int)(c * a)) >> 8;
	return sum > 255 ? 255 : (int)sum;
}

// Add rule: saturating, and with no special case for alpha 255 (adding black
// to 255 at full alpha gives 254).
inline void AddInto(pixel &p, int r, int g, int b, int a)
{
	p = PixRGB(AddChannel(PixR(p), r, a), AddChannel(PixG(p), g, a), AddChannel(PixB(p), b, a));
}

// Xor rule: a grey that contrasts with whatever is underneath.
inline void XorInto(pixel &p)
{
	int brightness = 2 * PixR(p) + 3 * PixG(p) + PixB(p);
	p = brightness < 512 ? 0xC0C0C0 : 0x404040;
}

inline void blendpixel(pixel *vid, int x, int y, int r, int g, int b, int a)
{
	if (InFrame(x, y))
		BlendInto(vid[y * FrameWidth + x], r, g, b, a);
}

inline void addpixel(pixel *vid, int x, int y, int r, int g, int b, int a)
{
	if (InFrame(x, y))
		AddInto(vid[y * FrameWidth + x], r, g, b, a);
}

inline void xorpixel(pixel *vid, int x, int y)
{
	if (InField(x, y))
		XorInto(vid[y * FrameWidth + x]);
}

void draw_line(pixel *vid, int x1, int y1, int x2, int y2, int r, int g, int b, int a);
void xor_line(pixel *vid, int x1, int y1, int x2, int y2);
void drawrect(pixel *vid, int x, int y, int w, int h, int r, int g, int b, int a);
void fillrect(pixel *vid, int x, int y, int w, int h, int r, int g, int b, int a);
void clearrect(pixel *vid, int x, int y, int w, int h);
void xor_rect(pixel *vid, int x, int y, int w, int h);
void xor_bitmap(pixel *vid, const unsigned char *bitmap, int x, int y, int w, int h);
void drawcircle(pixel *vid, int x, int y, int rx, int ry, int r, int g, int b, int a);
void fillcircle(pixel *vid, int x, int y, int rx, int ry, int r, int g, int b, int a);
void draw_image(pixel *vid, const pixel *img, int x, int y, int w, int h, int a);
void draw_rgba_image(pixel *vid, const unsigned char *data, int x, int y, float alpha);

// Text in the built-in font, with the in-text colour codes (Graphics.h lists
// them). Glyphs outside 0..255 draw nothing and advance by nothing.
int drawchar(pixel *vid, int x, int y, int c, int r, int g, int b, int a);
int addchar(pixel *vid, int x, int y, int c, int r, int g, int b, int a);
int drawtext(pixel *vid, int x, int y, const char *text, int r, int g, int b, int a);
void drawtext_outline(pixel *vid, int x, int y, const char *text, int r, int g, int b, int a);

}
