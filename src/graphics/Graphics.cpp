#include "graphics/Graphics.h"

#include <cstdlib>
#include <cstring>
#include <utility>

// The frame is zeroed here even though every frame starts with a clear or a
// full cover; it costs nothing and keeps reads of a fresh surface defined.
Graphics::Graphics() :
	frame(new pixel[FrameWidth * FrameHeight]())
{
}

Graphics::~Graphics()
{
	delete[] frame;
}

void Graphics::Clear()
{
	std::memset(frame, 0, FrameWidth * FrameHeight * sizeof(pixel));
}

VideoBuffer Graphics::DumpFrame()
{
	return VideoBuffer(frame, FrameWidth, FrameHeight);
}

void Graphics::blendpixel(int x, int y, int r, int g, int b, int a)
{
	raster::blendpixel(frame, x, y, r, g, b, a);
}

void Graphics::addpixel(int x, int y, int r, int g, int b, int a)
{
	raster::addpixel(frame, x, y, r, g, b, a);
}

void Graphics::draw_line(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
	raster::draw_line(frame, x1, y1, x2, y2, r, g, b, a);
}

void Graphics::xor_line(int x1, int y1, int x2, int y2)
{
	raster::xor_line(frame, x1, y1, x2, y2);
}

void Graphics::drawrect(int x, int y, int w, int h, int r, int g, int b, int a)
{
	raster::drawrect(frame, x, y, w, h, r, g, b, a);
}

void Graphics::fillrect(int x, int y, int w, int h, int r, int g, int b, int a)
{
	raster::fillrect(frame, x, y, w, h, r, g, b, a);
}

void Graphics::clearrect(int x, int y, int w, int h)
{
	raster::clearrect(frame, x, y, w, h);
}

// Kept for callers that ask for a gradient box; it has never drawn anything.
void Graphics::gradientrect(int, int, int, int, int, int, int, int, int, int, int, int)
{
}

void Graphics::xor_rect(int x, int y, int w, int h)
{
	raster::xor_rect(frame, x, y, w, h);
}

void Graphics::xor_bitmap(const unsigned char *bitmap, int x, int y, int w, int h)
{
	raster::xor_bitmap(frame, bitmap, x, y, w, h);
}

void Graphics::drawcircle(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
	raster::drawcircle(frame, x, y, rx, ry, r, g, b, a);
}

void Graphics::fillcircle(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
	raster::fillcircle(frame, x, y, rx, ry, r, g, b, a);
}

void Graphics::draw_image(const pixel *pixels, int x, int y, int w, int h, int a)
{
	raster::draw_image(frame, pixels, x, y, w, h, a);
}

void Graphics::draw_image(const VideoBuffer &image, int x, int y, int a)
{
	raster::draw_image(frame, image.pixels, x, y, image.width, image.height, a);
}

void Graphics::draw_image(const VideoBuffer *image, int x, int y, int a)
{
	if (image)
		draw_image(*image, x, y, a);
}

void Graphics::draw_rgba_image(const unsigned char *data, int x, int y, float alpha)
{
	raster::draw_rgba_image(frame, data, x, y, alpha);
}

int Graphics::drawchar(int x, int y, int c, int r, int g, int b, int a)
{
	return raster::drawchar(frame, x, y, c, r, g, b, a);
}

int Graphics::addchar(int x, int y, int c, int r, int g, int b, int a)
{
	return raster::addchar(frame, x, y, c, r, g, b, a);
}

int Graphics::drawtext(int x, int y, const char *text, int r, int g, int b, int a)
{
	return raster::drawtext(frame, x, y, text, r, g, b, a);
}

int Graphics::drawtext(int x, int y, const std::string &text, int r, int g, int b, int a)
{
	return drawtext(x, y, text.c_str(), r, g, b, a);
}

void Graphics::drawtext_outline(int x, int y, const char *text, int r, int g, int b, int a)
{
	raster::drawtext_outline(frame, x, y, text, r, g, b, a);
}

namespace
{

// The low byte of a ramp channel, as the truncated value's low 8 bits. A value
// far outside any int (stops almost on top of each other) gives 0 instead of
// an undefined conversion.
unsigned char RampByte(float v)
{
	if (!(v > -2147483520.0f && v < 2147483520.0f))
		return 0;
	return (unsigned char)(int)v;
}

}

unsigned char *Graphics::GenerateGradient(pixel *colours, float *positions, int stops, int resolution)
{
	if (!colours || !positions || stops < 2 || resolution < 1)
		return nullptr;
	auto *ramp = (unsigned char *)std::malloc((size_t)resolution * 3);
	if (!ramp)
		return nullptr;
	std::memset(ramp, 0, (size_t)resolution * 3);

	// Bubble sort, so stops of equal position keep the caller's order.
	for (int pass = 0; pass < stops - 1; pass++)
		for (int i = 0; i < stops - 1 - pass; i++)
			if (positions[i] > positions[i + 1])
			{
				std::swap(positions[i], positions[i + 1]);
				std::swap(colours[i], colours[i + 1]);
			}

	int j = 0, k = 1;
	for (int i = 0; i < resolution; i++)
	{
		float t = (float)i / (float)resolution;
		if (t > positions[k] && k + 1 < stops)
		{
			j++;
			k++;
		}
		float span = positions[k] - positions[j];
		// Two stops at one position: the lower one's colour, not a division by 0.
		float f = span != 0.0f ? (t - positions[j]) / span : 0.0f;
		if (f > 1.0f)
			f = 1.0f;
		for (int c = 0; c < 3; c++)
		{
			int shift = 16 - 8 * c;
			float from = (float)((colours[j] >> shift) & 0xFF);
			float to = (float)((colours[k] >> shift) & 0xFF);
			ramp[3 * i + c] = RampByte((1.0f - f) * from + f * to);
		}
	}
	return ramp;
}
