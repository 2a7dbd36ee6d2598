// Paints the upload picture into its byte layout the first time it is asked for.
#include "screens/online/upload/SaveToServerImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int Side = 200;

struct Circle
{
	float x, y, r;
};

// How far inside the cloud a point lies, in pixels (negative outside).
float CloudDepth(float x, float y)
{
	static const Circle puffs[] = {{68, 118, 34}, {108, 98, 46}, {146, 122, 30}};
	float depth = -1e9f;
	for (const Circle &c : puffs)
		depth = std::max(depth, c.r - std::hypot(x - c.x, y - c.y));
	// The flat bottom between the outer puffs.
	if (x >= 68 && x <= 146)
		depth = std::max(depth, std::min(y - 100, 152 - y));
	return depth;
}

bool InArrow(int x, int y)
{
	if (y >= 96 && y <= 140)
		return x >= 92 && x <= 108;
	if (y >= 62 && y < 96)
		return std::abs(x - 100) <= (y - 62);
	return false;
}

std::vector<unsigned char> Paint()
{
	std::vector<unsigned char> image(2 + Side * Side * 4, 0);
	image[0] = Side;
	image[1] = Side;
	for (int y = 0; y < Side; y++)
		for (int x = 0; x < Side; x++)
		{
			unsigned char *p = &image[2 + (y * Side + x) * 4];
			if (InArrow(x, y))
			{
				p[0] = 230, p[1] = 235, p[2] = 255, p[3] = 255;
				continue;
			}
			float depth = CloudDepth((float)x, (float)y);
			if (depth <= 0)
				continue;
			// Lighter towards the top, with a soft two-pixel rim.
			float shade = 1.0f - (float)y / Side * 0.5f;
			p[0] = (unsigned char)(40 * shade + 20);
			p[1] = (unsigned char)(80 * shade + 30);
			p[2] = (unsigned char)(170 * shade + 60);
			p[3] = (unsigned char)(255 * std::min(depth / 2.0f, 1.0f));
		}
	return image;
}
}

const unsigned char *save_to_server_image()
{
	static const std::vector<unsigned char> image = Paint();
	return image.data();
}
