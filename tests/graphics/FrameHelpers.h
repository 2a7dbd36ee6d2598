// Small helpers for pixel-exact checks on a Graphics frame.
#pragma once
#include "graphics/Graphics.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace graphicstest
{
using PixelSet = std::set<std::pair<int, int>>;

inline pixel At(const Graphics &g, int x, int y)
{
	return g.frame[y * Graphics::FrameWidth + x];
}

inline void Fill(Graphics &g, pixel colour)
{
	std::fill(g.frame, g.frame + Graphics::FrameWidth * Graphics::FrameHeight, colour);
}

// Every pixel that differs from the background colour.
inline PixelSet Changed(const Graphics &g, pixel background)
{
	PixelSet set;
	for (int y = 0; y < Graphics::FrameHeight; y++)
		for (int x = 0; x < Graphics::FrameWidth; x++)
			if (At(g, x, y) != background)
				set.insert({x, y});
	return set;
}

// A picture as rows of '#' (set) and '.' (unset) with its top-left at (x, y).
inline PixelSet Picture(int x, int y, const std::vector<std::string> &rows)
{
	PixelSet set;
	for (int j = 0; j < (int)rows.size(); j++)
		for (int i = 0; i < (int)rows[j].size(); i++)
			if (rows[j][i] == '#')
				set.insert({x + i, y + j});
	return set;
}

inline bool SameFrame(const Graphics &a, const Graphics &b)
{
	return std::equal(a.frame, a.frame + Graphics::FrameWidth * Graphics::FrameHeight, b.frame);
}
} // namespace graphicstest
using namespace graphicstest;
