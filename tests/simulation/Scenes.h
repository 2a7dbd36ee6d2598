// Worlds built in code that the frame tests and the benchmarks share, so that the identity test's
// scenes stay the very scenes the benchmarks time.
#pragma once

#include <cstdlib>
#include <memory>

#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace scenes
{
// Rows top..bottom - 1 of the live area filled with element t, row by row.
inline void FillRows(Simulation &sim, int top, int bottom, int t)
{
	for (int y = top; y < bottom; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
			sim.create_part(-3, x, y, t);
}

// A third SAND over a third WATR over empty space.
inline void SandAndWater(Simulation &sim)
{
	const int height = LiveAreaMaxY - LiveAreaMin + 1;
	FillRows(sim, LiveAreaMin, LiveAreaMin + height / 3, PT_SAND);
	FillRows(sim, LiveAreaMin + height / 3, LiveAreaMin + 2 * height / 3, PT_WATR);
}

// The live area filled edge to edge with eight elements drawn from the world's generator.
inline void FullMix(Simulation &sim)
{
	const int mix[] = {PT_SAND, PT_WATR, PT_OIL, PT_STNE, PT_METL, PT_WOOD, PT_GAS, PT_SALT};
	for (int y = LiveAreaMin; y <= LiveAreaMaxY; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
			sim.create_part(-3, x, y, mix[sim.rng() % 8]);
}

// A field half full of sand, water, stone and oil in a fixed pattern (the world's generator seeded with 1).
inline std::unique_ptr<Simulation> HalfMixedWorld()
{
	auto sim = std::make_unique<Simulation>();
	sim->rng.Seed(1);
	const int types[] = {PT_SAND, PT_WATR, PT_STNE, PT_OIL};
	for (int y = LiveAreaMin; y <= LiveAreaMaxY; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
			if (sim->rng() & 1)
				sim->create_part(-3, x, y, types[sim->rng() % 4]);
	return sim;
}
}
