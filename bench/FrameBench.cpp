// Whole frames of a 612 x 384 world (BeforeSim, the particle pass over every slot, AfterSim) on
// scenes built in code. Each iteration steps the world one frame further, but only frames 20 to
// 59 of a scene are timed: then the scene is built again and its first 20 frames run untimed.
// The scenes change as they fall (particles leave through the floor, mixed particles lose their
// slot order), so without a fixed window a faster frame step would be timed on a later, cheaper
// or dearer, phase of the same scene.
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

#include "simulation/Scenes.h"

namespace
{

std::unique_ptr<Simulation> SandAndWater()
{
	auto sim = std::make_unique<Simulation>();
	scenes::SandAndWater(*sim);
	return sim;
}

std::unique_ptr<Simulation> FullMix()
{
	auto sim = std::make_unique<Simulation>();
	sim->rng.Seed(1);
	scenes::FullMix(*sim);
	return sim;
}

constexpr int FirstTimedFrame = 20;
constexpr int TimedFrames = 40;

struct Scene
{
	std::unique_ptr<Simulation> sim;
	bool newtonian = false;
};

// Builds the scene afresh and runs its untimed first frames.
void Restart(Scene &scene, std::unique_ptr<Simulation> (*build)(), bool heatAndGravity)
{
	if (scene.sim && scene.newtonian)
		scene.sim->grav->stop_grav_async();
	// The old world goes before the new one is built, so that only one lives at a time.
	scene.sim.reset();
	scene.sim = build();
	scene.newtonian = heatAndGravity;
	if (heatAndGravity)
	{
		scene.sim->aheatEnable = 1;
		scene.sim->grav->start_grav_async();
	}
	scene.sim->rng.Seed(1);
	for (int f = 0; f < FirstTimedFrame; f++)
		scene.sim->Frame();
}

void RunFrames(benchmark::State &state, std::unique_ptr<Simulation> (*build)(), bool heatAndGravity = false)
{
	Scene scene;
	Restart(scene, build, heatAndGravity);
	int timed = 0;
	long long particles = 0;
	for (auto _ : state)
	{
		if (timed == TimedFrames)
		{
			state.PauseTiming();
			Restart(scene, build, heatAndGravity);
			timed = 0;
			state.ResumeTiming();
		}
		scene.sim->Frame();
		particles += scene.sim->particleCount;
		timed++;
	}
	state.counters["particles"] = benchmark::Counter((double)particles, benchmark::Counter::kAvgIterations);
	state.counters["particles/s"] = benchmark::Counter((double)particles, benchmark::Counter::kIsRate);
	if (scene.newtonian)
		scene.sim->grav->stop_grav_async();
}

std::unique_ptr<Simulation> Empty()
{
	return std::make_unique<Simulation>();
}

void BM_Frame_Empty(benchmark::State &state)
{
	RunFrames(state, Empty);
}
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMillisecond);

void BM_Frame_SandAndWater(benchmark::State &state)
{
	RunFrames(state, SandAndWater);
}
BENCHMARK(BM_Frame_SandAndWater)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMix(benchmark::State &state)
{
	RunFrames(state, FullMix);
}
BENCHMARK(BM_Frame_FullMix)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMixHeatGrav(benchmark::State &state)
{
	RunFrames(state, FullMix, true);
}
BENCHMARK(BM_Frame_FullMixHeatGrav)->Unit(benchmark::kMillisecond);
}
