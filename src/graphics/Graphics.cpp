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

void Graphics::draw_rgba_image(const unsigned char *data, int x, int y, float alpha)
{
	raster::draw_rgba_image(frame, data, x, y, alpha);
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
