// The shape rules of the ellipse, triangle and bitmap brushes, and reading a custom brush file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/BitmapBrush.h"
#include "game/EllipseBrush.h"
#include "game/TriangleBrush.h"

EllipseBrush::EllipseBrush(ui::Point r) : Brush(r)
{
	GenerateBitmap();
	updateOutline();
}

void EllipseBrush::GenerateBitmap()
{
	delete[] bitmap;
	int rx = radius.X, ry = radius.Y, w = size.X, h = size.Y;
	bitmap = new unsigned char[w * h]();
	if (rx == 0)
	{
		for (int y = 0; y <= 2 * ry; y++)
			bitmap[y * w] = 255;
		return;
	}
	double a = (double)rx * rx, b = (double)ry * ry;
	// i is the first row below the ellipse's lower half in the current column; moving toward the
	// centre it only grows.
	int i = ry + 1;
	for (int j = 0; j <= rx; j++)
	{
		while (b * (j - rx) * (j - rx) + a * (i - ry) * (i - ry) <= a * b)
			i++;
		for (int l = 0; l <= 2 * ry; l++)
		{
			unsigned char v = (2 * ry - i < l && l < i) ? 255 : 0;
			bitmap[l * w + j] = v;
			bitmap[l * w + 2 * rx - j] = v;
		}
	}
	// The walk misses the very top and bottom of a flat ellipse.
	bitmap[w / 2] = 255;
	bitmap[(h - 1) * w + w - 1 - w / 2] = 255;
}

TriangleBrush::TriangleBrush(ui::Point r) : Brush(r)
{
	GenerateBitmap();
	updateOutline();
}

void TriangleBrush::GenerateBitmap()
{
	delete[] bitmap;
	int rx = radius.X, ry = radius.Y, w = size.X, h = size.Y;
	bitmap = new unsigned char[w * h];
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
		{
			int dx = x - rx;
			bool inside = abs(2 * ry * dx + rx * y) + abs(rx * y - 2 * ry * dx) + 2 * rx * abs(2 * ry - y) <=
				4 * rx * ry;
			bitmap[y * w + x] = inside ? 255 : 0;
		}
}

BitmapBrush::BitmapBrush(const std::vector<unsigned char> &data, ui::Point dataSize) :
	Brush(ui::Point(0, 0)),
	origBitmap(nullptr)
{
	int dataW = std::max(dataSize.X, 0), dataH = std::max(dataSize.Y, 0);
	// An odd size keeps the mask centred on the drawn point.
	int w = dataW % 2 ? dataW : dataW + 1, h = dataH % 2 ? dataH : dataH + 1;
	origSize = ui::Point(w, h);
	origBitmap = new unsigned char[w * h]();
	for (int y = 0; y < dataH; y++)
		for (int x = 0; x < dataW; x++)
		{
			size_t at = (size_t)y * dataW + x;
			unsigned char v = at < data.size() ? data[at] : 0;
			if (v >= 128)
				origBitmap[y * w + x] = v;
		}
	SetRadius(ui::Point((w - 1) / 2, (h - 1) / 2));
}

BitmapBrush::~BitmapBrush()
{
	delete[] origBitmap;
}

void BitmapBrush::GenerateBitmap()
{
	if (!origBitmap)
		return;
	delete[] bitmap;
	int w = size.X, h = size.Y;
	bitmap = new unsigned char[w * h];
	if (size == origSize)
	{
		memcpy(bitmap, origBitmap, w * h);
		return;
	}
	int W = origSize.X, H = origSize.Y;
	auto orig = [&](int x, int y) { return (float)origBitmap[y * W + x]; };
	// Bilinear resampling of the loaded mask, then a cut at half strength.
	for (int i = 0; i < h; i++)
		for (int j = 0; j < w; j++)
		{
			float sy = (float)H / h * i;
			int y0 = (int)std::floor(sy), y1 = std::min((int)std::floor(sy + 1), H - 1);
			float fy = sy - y0;
			float sx = (float)W / w * j;
			int x0 = (int)std::floor(sx), x1 = std::min((int)std::floor(sx + 1), W - 1);
			float u = orig(x0, y0), v = orig(x0, y1);
			if (x1 != x0)
			{
				u = (sx - x0) * (orig(x1, y0) - u) / (x1 - x0) + u;
				v = (sx - x0) * (orig(x1, y1) - v) / (x1 - x0) + v;
			}
			if (y1 != y0)
				u = u + fy * (v - u) / (y1 - y0);
			bitmap[i * w + j] = u > 128 ? 255 : 0;
		}
}

BitmapBrush *LoadCustomBrush(const std::string &path, const std::vector<char> &content)
{
	if (content.empty())
	{
		printf("Brushes: Skipping %s. Could not open\n", path.c_str());
		return nullptr;
	}
	size_t n = content.size();
	unsigned side = (unsigned)std::sqrt((float)n);
	if ((size_t)side * side != n || side > (unsigned)MaxBrushSide)
	{
		printf("Brushes: Skipping %s. Invalid bitmap size\n", path.c_str());
		return nullptr;
	}
	std::vector<unsigned char> mask(content.begin(), content.end());
	return new BitmapBrush(mask, ui::Point((int)side, (int)side));
}
