/*
 * Holds, scales and draws text into an owned pixel array. Scaling builds a second array and swaps
 * it in together with the new sizes. The three glyph methods share one walk that decodes and clips
 * the glyph, and each supplies only the rule for putting a coverage level into a pixel.
 */
#include "graphics/VideoBuffer.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Raster.h"

#include <algorithm>

VideoBuffer::VideoBuffer(int width, int height) :
	pixels(new pixel[(long)width * height]()),
	width(width),
	height(height)
{
}

VideoBuffer::VideoBuffer(const VideoBuffer &other) :
	VideoBuffer(other.pixels, other.width, other.height)
{
}

VideoBuffer::VideoBuffer(const VideoBuffer *other) :
	VideoBuffer(*other)
{
}

VideoBuffer::VideoBuffer(VideoBuffer &&other) noexcept :
	pixels(other.pixels),
	width(other.width),
	height(other.height)
{
	// The moved-from buffer is left an empty 0 x 0 image.
	other.pixels = nullptr;
	// With zero sizes, SetPixel and the glyph walk reject every coordinate, so the null array is
	// never reached.
	other.width = 0;
	other.height = 0;
}

VideoBuffer::VideoBuffer(const pixel *source, int width, int height) :
	pixels(new pixel[(long)width * height]),
	width(width),
	height(height)
{
	std::copy(source, source + (long)width * height, pixels);
}

VideoBuffer::~VideoBuffer()
{
	delete[] pixels;
}

void VideoBuffer::Resize(int newWidth, int newHeight, bool resample, bool fixedRatio)
{
	if (width < 1 || height < 1)
		return;
	if (newWidth == -1 && newHeight == -1)
		return;
	if (newWidth == -1)
		newWidth = (int)((float)newHeight / height * width);
	else if (newHeight == -1)
		newHeight = (int)((float)newWidth / width * height);
	else if (fixedRatio)
	{
		// Cross-multiplied comparison of the two shapes: 200 x 100 into a 100 x 100 box compares
		// 10000 with 20000, so the width is kept and the height becomes 50.
		if ((long)height * newWidth > (long)width * newHeight)
			newWidth = (int)((float)newHeight / height * width);
		else
			newHeight = (int)((float)newWidth / width * height);
	}
	if (newWidth < 0 || newHeight < 0)
		return;

	pixel *scaled;
	if (resample)
	{
		scaled = Graphics::resample_img(pixels, width, height, newWidth, newHeight);
		if (!scaled)
			return;
	}
	else
	{
		scaled = new pixel[(long)newWidth * newHeight];
		for (int y = 0; y < newHeight; y++)
			for (int x = 0; x < newWidth; x++)
				scaled[y * newWidth + x] = pixels[(long)(y * height / newHeight) * width + x * width / newWidth];
	}
	// Freed only now, since both ways of scaling read the old pixels.
	delete[] pixels;
	pixels = scaled;
	width = newWidth;
	height = newHeight;
}

void VideoBuffer::Resize(float factor, bool resample)
{
	// Both sides are truncated before the ratio is fitted, which can shrink one again: 5 x 3 at
	// 0.5 asks for 2 x 1 and ends as 1 x 1.
	Resize((int)(width * factor), (int)(height * factor), resample, true);
}

void VideoBuffer::SetPixel(int x, int y, int r, int g, int b, int a)
{
	if (x < 0 || y < 0 || x >= width || y >= height)
		return;
	pixels[y * width + x] = PixRGB((r * a) >> 8, (g * a) >> 8, (b * a) >> 8);
}

template <class Put>
int VideoBuffer::WalkGlyph(int x, int y, int c, Put put)
{
	if (c < 0 || c >= FontGlyphCount)
		return x;
	GlyphReader glyph((unsigned char)c);
	for (int j = 0; j < FontGlyphHeight; j++)
		for (int i = 0; i < glyph.width; i++)
		{
			// Read even for clipped pixels, because the reader hands out levels in sequence and
			// skipping one would shift the rest of the glyph.
			int v = glyph.NextLevel();
			int px = x + i, py = y + j;
			if (px >= 0 && py >= 0 && px < width && py < height)
				put(pixels[py * width + px], v);
		}
	return x + glyph.width;
}

int VideoBuffer::SetCharacter(int x, int y, int c, int r, int g, int b, int a)
{
	return WalkGlyph(x, y, c, [&](pixel &p, int v) {
		int al = (a * v) / 3;
		// Level 0 stores black, so the gaps in a glyph erase the background.
		p = PixRGB((r * al) >> 8, (g * al) >> 8, (b * al) >> 8);
	});
}

int VideoBuffer::BlendCharacter(int x, int y, int c, int r, int g, int b, int a)
{
	return WalkGlyph(x, y, c, [&](pixel &p, int v) {
		int cover = a * v;
		// These are the products whose third is 255, such as alpha 255 at level 3, so the colour
		// is stored outright; level 2 gives 510 and blends at 170.
		if (cover >= 765 && cover <= 767)
			p = PixRGB(r, g, b);
		else
			raster::BlendInto(p, r, g, b, cover / 3);
	});
}

int VideoBuffer::AddCharacter(int x, int y, int c, int r, int g, int b, int a)
{
	return WalkGlyph(x, y, c, [&](pixel &p, int v) {
		raster::AddInto(p, r, g, b, (a * v) / 3);
	});
}
