#include "client/Thumbnail.h"

#include <algorithm>

namespace
{
// Area-average downscale, one channel at a time; thumbnails are only ever shrunk.
std::vector<unsigned int> Downscale(const std::vector<unsigned int> &source, int sw, int sh, int dw, int dh)
{
	std::vector<unsigned int> result((size_t)dw * dh);
	for (int y = 0; y < dh; y++)
	{
		int y0 = (int)((long long)y * sh / dh), y1 = std::max(y0 + 1, (int)((long long)(y + 1) * sh / dh));
		for (int x = 0; x < dw; x++)
		{
			int x0 = (int)((long long)x * sw / dw), x1 = std::max(x0 + 1, (int)((long long)(x + 1) * sw / dw));
			unsigned long long r = 0, g = 0, b = 0, n = 0;
			for (int sy = y0; sy < y1; sy++)
				for (int sx = x0; sx < x1; sx++)
				{
					unsigned int c = source[(size_t)sy * sw + sx];
					r += (c >> 16) & 0xFF;
					g += (c >> 8) & 0xFF;
					b += c & 0xFF;
					n++;
				}
			result[(size_t)y * dw + x] = (unsigned int)(((r / n) << 16) | ((g / n) << 8) | (b / n));
		}
	}
	return result;
}
}

Thumbnail::Thumbnail(int id, int date, const unsigned int *source, ThumbnailSize size) :
	id(id), date(date), size(size)
{
	if (source && size.X > 0 && size.Y > 0)
		pixels.assign(source, source + (size_t)size.X * size.Y);
}

void Thumbnail::Resize(int width, int height)
{
	Resize(ThumbnailSize{width, height});
}

void Thumbnail::Resize(ThumbnailSize newSize)
{
	int width = size.X, height = size.Y;
	if (pixels.empty() || width <= 0 || height <= 0 || (newSize.X == -1 && newSize.Y == -1))
		return;
	float scaleY = newSize.Y < height ? (float)newSize.Y / height : 1.0f;
	float scaleX = newSize.X < width ? (float)newSize.X / width : 1.0f;
	if (newSize.X == -1)
		scaleX = scaleY;
	if (newSize.Y == -1)
		scaleY = scaleX;
	if (scaleX >= 1 && scaleY >= 1)
		return;
	float scale = std::min(scaleX, scaleY);
	if (scale <= 0)
		return;
	// A sliver still keeps one pixel per side.
	int newWidth = std::max(1, (int)(width * scale));
	int newHeight = std::max(1, (int)(height * scale));
	pixels = Downscale(pixels, width, height, newWidth, newHeight);
	size = ThumbnailSize{newWidth, newHeight};
}
