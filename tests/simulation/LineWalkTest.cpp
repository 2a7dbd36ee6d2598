#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "simulation/LineWalk.h"

namespace
{
using Points = std::vector<std::pair<int, int>>;

Points Walk(int x1, int y1, int x2, int y2, bool fillGaps)
{
	Points points;
	WalkLine(x1, y1, x2, y2, fillGaps, [&](int x, int y) { points.emplace_back(x, y); });
	return points;
}
}

TEST(LineWalk, PointsInOrder)
{
	const struct
	{
		int x1, y1, x2, y2;
		bool fillGaps;
		Points expected;
	} cases[] = {
		{0, 0, 3, 1, true, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}},
		{0, 0, 3, 1, false, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
		// Walked from the left end whichever end comes first.
		{3, 1, 0, 0, true, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}},
		// Steep lines walk along y.
		{0, 0, 1, 3, true, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}}},
		{2, 2, 2, 2, true, {{2, 2}}},
		{5, 4, 8, 4, true, {{5, 4}, {6, 4}, {7, 4}, {8, 4}}},
		// Upward: the gap point never passes the end row.
		{0, 2, 2, 0, true, {{0, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 0}}},
		{0, 2, 2, 0, false, {{0, 2}, {1, 1}, {2, 0}}},
	};
	for (const auto &c : cases)
		EXPECT_EQ(Walk(c.x1, c.y1, c.x2, c.y2, c.fillGaps), c.expected)
			<< "(" << c.x1 << "," << c.y1 << ") to (" << c.x2 << "," << c.y2 << ") gaps " << c.fillGaps;
}
