// The drawing primitives as member functions, shared by every class that owns a frame to draw
// into: Graphics (its own frame) and Renderer (whichever frame it is drawing into, which is an
// off-screen one during gravity lensing). Each forwards to the Raster.h function of the same
// name on the frame the owner's DrawTarget() names at the time of the call, so that every
// surface follows the same pixel rules.
#pragma once

#include <string>

#include "graphics/Pixel.h"
#include "graphics/Raster.h"
#include "graphics/VideoBuffer.h"

template <class Surface>
class Primitives
{
public:
	void blendpixel(int x, int y, int r, int g, int b, int a) { raster::blendpixel(Target(), x, y, r, g, b, a); }
	void addpixel(int x, int y, int r, int g, int b, int a) { raster::addpixel(Target(), x, y, r, g, b, a); }
	void draw_line(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
	{
		raster::draw_line(Target(), x1, y1, x2, y2, r, g, b, a);
	}
	void xor_line(int x1, int y1, int x2, int y2) { raster::xor_line(Target(), x1, y1, x2, y2); }
	void drawrect(int x, int y, int w, int h, int r, int g, int b, int a) { raster::drawrect(Target(), x, y, w, h, r, g, b, a); }
	void fillrect(int x, int y, int w, int h, int r, int g, int b, int a) { raster::fillrect(Target(), x, y, w, h, r, g, b, a); }
	void clearrect(int x, int y, int w, int h) { raster::clearrect(Target(), x, y, w, h); }
	// Kept for callers that ask for a gradient box; it has never drawn anything.
	void gradientrect(int, int, int, int, int, int, int, int, int, int, int, int) {}
	void xor_rect(int x, int y, int w, int h) { raster::xor_rect(Target(), x, y, w, h); }
	void xor_bitmap(const unsigned char *bitmap, int x, int y, int w, int h) { raster::xor_bitmap(Target(), bitmap, x, y, w, h); }
	void drawcircle(int x, int y, int rx, int ry, int r, int g, int b, int a)
	{
		raster::drawcircle(Target(), x, y, rx, ry, r, g, b, a);
	}
	void fillcircle(int x, int y, int rx, int ry, int r, int g, int b, int a)
	{
		raster::fillcircle(Target(), x, y, rx, ry, r, g, b, a);
	}
	void draw_image(const pixel *pixels, int x, int y, int w, int h, int a) { raster::draw_image(Target(), pixels, x, y, w, h, a); }
	void draw_image(const VideoBuffer &image, int x, int y, int a)
	{
		raster::draw_image(Target(), image.pixels, x, y, image.width, image.height, a);
	}
	void draw_image(const VideoBuffer *image, int x, int y, int a)
	{
		if (image)
			draw_image(*image, x, y, a);
	}

	// Text (the glyph's or text's top-left corner at x, y). drawchar blends, addchar adds; both
	// return x + the glyph's width. drawtext returns x, or 0 for an empty text.
	int drawchar(int x, int y, int c, int r, int g, int b, int a) { return raster::drawchar(Target(), x, y, c, r, g, b, a); }
	int addchar(int x, int y, int c, int r, int g, int b, int a) { return raster::addchar(Target(), x, y, c, r, g, b, a); }
	int drawtext(int x, int y, const char *text, int r, int g, int b, int a)
	{
		return raster::drawtext(Target(), x, y, text, r, g, b, a);
	}
	int drawtext(int x, int y, const std::string &text, int r, int g, int b, int a)
	{
		return raster::drawtext(Target(), x, y, text.c_str(), r, g, b, a);
	}
	void drawtext_outline(int x, int y, const char *text, int r, int g, int b, int a)
	{
		raster::drawtext_outline(Target(), x, y, text, r, g, b, a);
	}

private:
	pixel *Target() { return static_cast<Surface *>(this)->DrawTarget(); }
};
