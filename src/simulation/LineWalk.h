// The line walk shared by the line-drawing operations (particles, walls, decorations, tools).
#pragma once

#include <cstdlib>
#include <utility>

// Calls plot(x, y) for every point of the line from (x1, y1) to (x2, y2), walking along the
// major axis from the endpoint with the smaller major coordinate. With fillGaps, a step on the
// minor axis also plots the point just reached in the same column, so that the points of a
// one-pixel line touch edge to edge (no diagonal gaps) without overshooting the end.
// A line from (0, 0) to (3, 1) with fillGaps gives (0,0), (1,0), (1,1), (2,1), (3,1).
// With gapsPastEnd the point of a minor-axis step is plotted even where the step has gone past
// the end (decoration strokes have always covered that one pixel more).
template<class Plot>
void WalkLine(int x1, int y1, int x2, int y2, bool fillGaps, bool gapsPastEnd, Plot &&plot)
{
	bool steep = abs(y2 - y1) > abs(x2 - x1);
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
	float de = x2 == x1 ? 0.0f : (float)abs(y2 - y1) / (float)(x2 - x1);
	int sy = y2 > y1 ? 1 : -1;
	float e = 0.0f;
	int y = y1;
	auto draw = [&](int a, int b) {
		if (steep)
			plot(b, a);
		else
			plot(a, b);
	};
	for (int x = x1; x <= x2; x++)
	{
		draw(x, y);
		e += de;
		if (e >= 0.5f)
		{
			y += sy;
			if (fillGaps && (gapsPastEnd || (y2 > y1 ? y <= y2 : y >= y2)))
				draw(x, y);
			e -= 1.0f;
		}
	}
}

template<class Plot>
void WalkLine(int x1, int y1, int x2, int y2, bool fillGaps, Plot &&plot)
{
	WalkLine(x1, y1, x2, y2, fillGaps, false, std::forward<Plot>(plot));
}
