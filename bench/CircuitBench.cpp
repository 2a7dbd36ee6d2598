// Whole frames of a field full of current: the spark rule's spreading scan is the hot path.
//
//   BM_Frame_PoweredMetal   the live area filled with METL, a battery column every 32 pixels
//   BM_Frame_WireWorld      the live area striped with WIRE rows carrying electrons
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "simulation/Simulation.h"

#include "simulation/Scenes.h"

namespace
{
void RunFrames(benchmark::State &state, Simulation &sim)
{
	sim.rng.Seed(1);
	for (auto _ : state)
		sim.Frame();
	// A label, not counters: the CSV report needs every benchmark to carry the same counters.
	state.SetLabel(std::to_string(sim.particleCount) + " particles, " + std::to_string(sim.elementCount[PT_SPRK]) +
	               " sparks");
}

void BM_Frame_PoweredMetal(benchmark::State &state)
{
	auto sim = std::make_unique<Simulation>();
	for (int y = LiveAreaMin; y <= LiveAreaMaxY; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
			sim->create_part(-3, x, y, (x - LiveAreaMin) % 32 ? PT_METL : PT_BTRY);
	// Let the current fill the plate before measuring.
	for (int f = 0; f < 30; f++)
		sim->Frame();
	RunFrames(state, *sim);
}
BENCHMARK(BM_Frame_PoweredMetal)->Unit(benchmark::kMillisecond);

void BM_Frame_WireWorld(benchmark::State &state)
{
	auto sim = std::make_unique<Simulation>();
	for (int y = LiveAreaMin; y <= LiveAreaMaxY; y += 2)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
		{
			int i = sim->create_part(-3, x, y, PT_WIRE);
			// An electron every eight cells: head, tail, then wire.
			if (i >= 0 && x % 8 == 0)
				sim->parts[i].ctype = 1;
			else if (i >= 0 && x % 8 == 7)
				sim->parts[i].ctype = 2;
		}
	RunFrames(state, *sim);
}
BENCHMARK(BM_Frame_WireWorld)->Unit(benchmark::kMillisecond);
}
