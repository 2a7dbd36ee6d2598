// What lies on a world's field, counted for the game screen's tests.
#pragma once

#include "simulation/Simulation.h"

namespace gametest
{
// The particles on the field, or only those of one element.
inline int CountParticles(const Simulation &sim, int type = -1)
{
	int n = 0;
	for (int i = 0; i < ParticleCapacity; i++)
		if (sim.parts[i].type && (type < 0 || sim.parts[i].type == type))
			n++;
	return n;
}
}
