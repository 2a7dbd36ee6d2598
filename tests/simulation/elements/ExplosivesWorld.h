// The world the explosives, fireworks and lightning tests share: the element test world, with
// sparks placed on metal.
#pragma once

#include <gtest/gtest.h>

#include "simulation/ElementCommon.h"
#include "simulation/elements/RuleHarness.h"

namespace simtest
{
class ExplosivesWorld : public rules::ElementWorld
{
protected:
	// Places element t at (x, y); a spark is made the only way there is, on a metal.
	int Add(int t, int x, int y)
	{
		if (t == PT_SPRK)
			sim->create_part(-3, x, y, PT_METL);
		return ElementWorld::Add(t, x, y);
	}

	static int PixelX(const Particle &p) { return (int)(p.x + 0.5f); }
	static int PixelY(const Particle &p) { return (int)(p.y + 0.5f); }

	int TypeAtPixel(int x, int y) { return TYP(sim->pmap[y][x]); }
};
} // namespace simtest
using namespace simtest;
