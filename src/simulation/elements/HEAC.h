// Rapid heat conductor: evens out temperature with conducting particles four pixels away,
// unless an insulator lies on the straight line between.
#pragma once

#include <cmath>
#include <cstdlib>

#include "simulation/Element.h"

class Element_HEAC : public Element
{
public:
	Element_HEAC();
	static int update(UPDATE_FUNC_ARGS);

	// A pixel that stops heat: a particle that does not conduct, or a switched-off heat switch.
	struct IsInsulator
	{
		bool operator()(Simulation *sim, int x, int y) const;
	};

	// True when the predicate holds for a pixel on the line from (x1, y1) to (x2, y2), both
	// ends included. The walk follows the longer axis; where the line steps sideways, the
	// pixel after the step is tested too, so no diagonal gap lets heat slip through.
	template<class Predicate>
	static bool CheckLine(Simulation *sim, int x1, int y1, int x2, int y2)
	{
		Predicate test;
		bool reverseXY = std::abs(y2 - y1) > std::abs(x2 - x1);
		if (reverseXY)
		{
			int t = x1; x1 = y1; y1 = t;
			t = x2; x2 = y2; y2 = t;
		}
		// Walk from the smaller major coordinate to the larger one.
		if (x1 > x2)
		{
			int t = x1; x1 = x2; x2 = t;
			t = y1; y1 = y2; y2 = t;
		}
		int dx = x2 - x1;
		int dy = std::abs(y2 - y1);
		float slope = dx ? (float)dy / dx : 0.0f;
		float error = 0.0f;
		int ystep = y1 < y2 ? 1 : -1;
		int y = y1;
		for (int x = x1; x <= x2; x++)
		{
			if (reverseXY ? test(sim, y, x) : test(sim, x, y))
				return true;
			error += slope;
			if (error >= 0.5f)
			{
				y += ystep;
				if (ystep == 1 ? y <= y2 : y >= y2)
				{
					if (reverseXY ? test(sim, y, x) : test(sim, x, y))
						return true;
				}
				error -= 1.0f;
			}
		}
		return false;
	}
};
