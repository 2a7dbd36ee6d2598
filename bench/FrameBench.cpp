// Whole frames of a 612 x 384 world (BeforeSim, the particle pass over every slot, AfterSim) on
// scenes built in code. Each iteration steps the same world one frame further, so the falling
// scene is measured while it falls and settles.
//
//   BM_Frame_Empty          an empty field
//   BM_Frame_SandAndWater   a third SAND over a third WATR over empty space
//   BM_Frame_FullMix        the live area filled edge to edge with eight elements
//   BM_Frame_FullMixHeatGrav the same with ambient heat and Newtonian gravity on
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
void Frame(Simulation &sim)
{
	sim.BeforeSim();
	if (!sim.paused || sim.frameStep)
	{
		sim.UpdateParticles(0, ParticleCapacity);
		sim.AfterSim();
	}
}

void FillRows(Simulation &sim, int top, int bottom, int type)
{
	for (int y = top; y < bottom; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
			sim.create_part(-3, x, y, type);
}

std::unique_ptr<Simulation> SandAndWater()
{
	auto sim = std::make_unique<Simulation>();
	const int height = LiveAreaMaxY - LiveAreaMin + 1;
	FillRows(*sim, LiveAreaMin, LiveAreaMin + height / 3, PT_SAND);
	FillRows(*sim, LiveAreaMin + height / 3, LiveAreaMin + 2 * height / 3, PT_WATR);
	return sim;
}

std::unique_ptr<Simulation> FullMix()
{
	auto sim = std::make_unique<Simulation>();
	const int mix[] = {PT_SAND, PT_WATR, PT_OIL, PT_STNE, PT_METL, PT_WOOD, PT_GAS, PT_SALT};
	srand(1);
	for (int y = LiveAreaMin; y <= LiveAreaMaxY; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
			sim->create_part(-3, x, y, mix[rand() % 8]);
	return sim;
}

void RunFrames(benchmark::State &state, Simulation &sim)
{
	srand(1);
	long long particles = 0;
	for (auto _ : state)
	{
		Frame(sim);
		particles += sim.particleCount;
	}
	state.counters["particles"] = sim.particleCount;
	state.counters["particles/s"] = benchmark::Counter((double)particles, benchmark::Counter::kIsRate);
}

void BM_Frame_Empty(benchmark::State &state)
{
	auto sim = std::make_unique<Simulation>();
	RunFrames(state, *sim);
}
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMillisecond);

void BM_Frame_SandAndWater(benchmark::State &state)
{
	auto sim = SandAndWater();
	RunFrames(state, *sim);
}
BENCHMARK(BM_Frame_SandAndWater)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMix(benchmark::State &state)
{
	auto sim = FullMix();
	RunFrames(state, *sim);
}
BENCHMARK(BM_Frame_FullMix)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMixHeatGrav(benchmark::State &state)
{
	auto sim = FullMix();
	sim->aheatEnable = 1;
	sim->grav->start_grav_async();
	RunFrames(state, *sim);
	sim->grav->stop_grav_async();
}
BENCHMARK(BM_Frame_FullMixHeatGrav)->Unit(benchmark::kMillisecond);
}
