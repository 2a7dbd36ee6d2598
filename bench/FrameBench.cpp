// Whole frames of a 612 x 384 world (BeforeSim, the particle pass over every slot, AfterSim) on
// scenes built in code. Each iteration steps the world one frame further, but only a fixed window
// of 40 frames of a scene is timed, and each run of a scene times the whole window once (the
// empty field, whose frames are all alike, runs as long as the library likes and starts again
// after every 40). The scenes change as they fall (particles leave through the floor, mixed
// particles lose their slot order), so without a fixed window a faster frame step would be timed
// on a later, cheaper or dearer, phase of the same scene.
//
//   BM_Frame_Empty                an empty field
//   BM_Frame_SandAndWater         frames 20 to 59 of a third SAND over a third WATR over empty space
//   BM_Frame_FullMix              frames 20 to 59 of the live area filled edge to edge with eight elements
//   BM_Frame_FullMixHeatGrav      the same with ambient heat and Newtonian gravity on
//   BM_Frame_SandAndWaterRunning  frames 250 to 289 of SandAndWater
//   BM_Frame_FullMixRunning       frames 250 to 289 of FullMix
//
// The running scenes are what a player's field looks like once it has been going for a few
// seconds: particles were created in field order, but as they fell, swapped and left, their slots
// drifted out of it, so the particles that follow one another in the pass lie far apart in the
// field and their neighbours' records far apart in memory. A fresh scene never shows that.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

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

using Build = std::unique_ptr<Simulation> (*)();

constexpr int FirstTimedFrame = 20;
constexpr int FirstRunningFrame = 250;
constexpr int TimedFrames = 40;

// Builds the scene afresh (with ambient heat and Newtonian gravity on, if asked), seeds its
// generator again and runs its untimed first frames.
std::unique_ptr<Simulation> Start(Build build, int frames, bool heatAndGravity = false)
{
	auto sim = build();
	if (heatAndGravity)
	{
		sim->aheatEnable = 1;
		sim->grav->start_grav_async();
	}
	sim->rng.Seed(1);
	for (int f = 0; f < frames; f++)
		sim->Frame();
	return sim;
}

// A world as it stood before one frame, taken once so that a running scene need not be stepped
// through its first 250 frames (seconds of work) for every window. The snapshot keeps every
// particle in its slot; the rest is what a frame of these scenes reads beyond it, and what
// Restore sets up for an undo step (a recount, a stacking check, a new gravity mask) put back as
// the running world had it. From a checkpoint the frames run exactly as they did from that point.
struct Checkpoint
{
	std::unique_ptr<Snapshot> snapshot;
	RandomGenerator rng;
	int currentTick = 0;
	int sandColourFrame = 0;
	bool elementRecount = false;
	bool forceStackingCheck = false;
	bool gravWallChanged = false;
	int elementCount[ElementSlots] = {};
	uint8_t blockAir[CellRows][CellColumns] = {};
	uint8_t blockAirH[CellRows][CellColumns] = {};

	explicit Checkpoint(Simulation &sim) : snapshot(sim.CreateSnapshot()), rng(sim.rng)
	{
		currentTick = sim.currentTick;
		sandColourFrame = sim.sandColourFrame;
		elementRecount = sim.elementRecount;
		forceStackingCheck = sim.forceStackingCheck;
		gravWallChanged = sim.gravWallChanged;
		std::memcpy(elementCount, sim.elementCount, sizeof(elementCount));
		std::memcpy(blockAir, sim.air->blockAir, sizeof(blockAir));
		std::memcpy(blockAirH, sim.air->blockAirH, sizeof(blockAirH));
	}

	void Restore(Simulation &sim) const
	{
		sim.Restore(*snapshot);
		sim.rng = rng;
		sim.currentTick = currentTick;
		sim.sandColourFrame = sandColourFrame;
		sim.elementRecount = elementRecount;
		sim.forceStackingCheck = forceStackingCheck;
		sim.gravWallChanged = gravWallChanged;
		std::memcpy(sim.elementCount, elementCount, sizeof(elementCount));
		std::memcpy(sim.air->blockAir, blockAir, sizeof(blockAir));
		std::memcpy(sim.air->blockAirH, blockAirH, sizeof(blockAirH));
	}
};

// The running scene's first timed frame, built once per process and scene.
const Checkpoint &RunningStart(Build build)
{
	static std::unique_ptr<Checkpoint> sandAndWater, fullMix;
	std::unique_ptr<Checkpoint> &kept = build == SandAndWater ? sandAndWater : fullMix;
	if (!kept)
		kept = std::make_unique<Checkpoint>(*Start(build, FirstRunningFrame));
	return *kept;
}

// One scene being timed: how it starts each window, and the world.
class Scene
{
public:
	Scene(Build build, bool heatAndGravity, bool running)
		: build(build), heatAndGravity(heatAndGravity), running(running)
	{
		Restart();
	}
	~Scene() { Stop(); }

	// Back to the window's first frame.
	void Restart()
	{
		if (running)
		{
			const Checkpoint &start = RunningStart(build);
			if (!sim)
				sim = std::make_unique<Simulation>();
			start.Restore(*sim);
			return;
		}
		Stop();
		// The old world goes before the new one is built, so that only one lives at a time.
		sim.reset();
		sim = Start(build, FirstTimedFrame, heatAndGravity);
	}

	Simulation &World() { return *sim; }

private:
	void Stop()
	{
		if (sim && heatAndGravity)
			sim->grav->stop_grav_async();
	}

	Build build;
	bool heatAndGravity;
	bool running;
	std::unique_ptr<Simulation> sim;
};

// The particles a frame starts with are reported as the items processed (so the CSV and JSON
// reports carry particles per second) and, averaged over the frames, in the label: every
// benchmark of the set reports the same counters, which the CSV format requires.
void RunFrames(benchmark::State &state, Build build, bool heatAndGravity = false, bool running = false)
{
	Scene scene(build, heatAndGravity, running);
	int timed = 0;
	long long particles = 0;
	for (auto _ : state)
	{
		if (timed == TimedFrames)
		{
			state.PauseTiming();
			scene.Restart();
			timed = 0;
			state.ResumeTiming();
		}
		particles += scene.World().particleCount;
		scene.World().Frame();
		timed++;
	}
	state.SetItemsProcessed(particles);
	const long long frames = (long long)state.iterations();
	state.SetLabel(std::to_string(frames ? particles / frames : 0) + " particles");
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
BENCHMARK(BM_Frame_SandAndWater)->Iterations(TimedFrames)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMix(benchmark::State &state)
{
	RunFrames(state, FullMix);
}
BENCHMARK(BM_Frame_FullMix)->Iterations(TimedFrames)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMixHeatGrav(benchmark::State &state)
{
	RunFrames(state, FullMix, true);
}
BENCHMARK(BM_Frame_FullMixHeatGrav)->Iterations(TimedFrames)->Unit(benchmark::kMillisecond);

void BM_Frame_SandAndWaterRunning(benchmark::State &state)
{
	RunFrames(state, SandAndWater, false, true);
}
BENCHMARK(BM_Frame_SandAndWaterRunning)->Iterations(TimedFrames)->Unit(benchmark::kMillisecond);

void BM_Frame_FullMixRunning(benchmark::State &state)
{
	RunFrames(state, FullMix, false, true);
}
BENCHMARK(BM_Frame_FullMixRunning)->Iterations(TimedFrames)->Unit(benchmark::kMillisecond);
}
