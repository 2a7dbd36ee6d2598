// Helpers for the circuit tests: sparks placed by hand and read back.
#pragma once

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"
#include "simulation/elements/RuleHarness.h"

namespace simtest
{
// A spark of source element ct at (x, y) with the given life (4: fresh, acts from the next frame),
// at the spark element's own temperature. Sparks cannot be created on empty pixels, so an inert
// particle is placed and turned into one.
inline int PlaceSpark(Simulation &sim, int ct, int x, int y, int life = 4)
{
	int i = Place(sim, PT_DMND, x, y);
	sim.part_change_type(i, x, y, PT_SPRK);
	sim.parts[i].temp = sim.elements[PT_SPRK].Temperature;
	sim.parts[i].ctype = ct;
	sim.parts[i].life = life;
	return i;
}

// Particle i is a spark made from element t.
inline bool IsSparkOf(const Simulation &sim, int i, int t)
{
	return sim.parts[i].type == PT_SPRK && sim.parts[i].ctype == t;
}
} // namespace simtest
using namespace simtest;
