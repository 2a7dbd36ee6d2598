// The work that `make bench-cost` counts under callgrind (scripts/bench-cost), one kind per run:
//   vellisand_cost SandAndWater|FullMix   frames 21 to 23 of the frame benchmarks' scene
//   vellisand_cost SandAndWaterRunning|FullMixRunning
//                                         frames 251 to 253 of the same scenes, whose slots have
//                                         drifted out of field order by then
//   vellisand_cost draws                  a million draws from a world's generator
//   vellisand_cost drawless               the same loop without the draws, whose count the
//                                         script takes from the one with them
//   vellisand_cost render                 one full render of the FullMix scene after 20 frames
//   vellisand_cost instrumentation        whether it can start callgrind's instrumentation
//                                         itself ("yes" or "no")
// Only CostedWork is counted (callgrind's --toggle-collect); the setup around it is not. When
// built with valgrind's header the driver switches callgrind's instrumentation on just before
// the counted work, so the script can run the setup (250 frames for the running scenes)
// uninstrumented, several times faster. The program prints the number the count is divided by:
// particles summed over the counted frames (each frame's count as it starts), draws, or renders.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELLISAND_COST_INSTRUMENTATION 1
#else
#define CALLGRIND_START_INSTRUMENTATION
#define VELLISAND_COST_INSTRUMENTATION 0
#endif

#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

#include "simulation/Scenes.h"

namespace
{
constexpr int UncountedFrames = 20;
constexpr int UncountedRunningFrames = 250;
constexpr int CountedFrames = 3;
constexpr int Draws = 1000000;

enum class Work
{
	Frames,
	Draws,
	Drawless,
	Render
};

struct Subject
{
	Simulation *sim;
	Renderer *ren;
	Graphics *graphics;
};

// Everything counted happens inside this one function.
__attribute__((noinline)) long long CostedWork(Work work, const Subject &s)
{
	long long units = 0;
	switch (work)
	{
	case Work::Frames:
		for (int f = 0; f < CountedFrames; f++)
		{
			units += s.sim->particleCount;
			s.sim->Frame();
		}
		break;
	case Work::Draws:
	case Work::Drawless:
	{
		unsigned sum = 0;
		for (int n = 0; n < Draws; n++)
		{
			if (work == Work::Draws)
				sum += (unsigned)s.sim->rng();
			else
				sum += (unsigned)(uintptr_t)s.sim;
			// The generator's state goes back to memory after every draw, as it does in the
			// frame step, where draws lie far apart.
			asm volatile("" : "+r"(sum) : : "memory");
		}
		units = Draws + (sum == 1 ? 1 : 0);
		break;
	}
	case Work::Render:
		s.graphics->Clear();
		s.ren->RenderBegin();
		s.ren->RenderEnd();
		units = 1;
		break;
	}
	return units;
}
}

int main(int argc, char **argv)
{
	const std::string what = argc > 1 ? argv[1] : "";
	if (what == "instrumentation")
	{
		std::puts(VELLISAND_COST_INSTRUMENTATION ? "yes" : "no");
		return 0;
	}
	auto sim = std::make_unique<Simulation>();
	sim->rng.Seed(1);
	Work work;
	const bool running = what == "SandAndWaterRunning" || what == "FullMixRunning";
	if (what == "SandAndWater" || what == "FullMix" || what == "render" || running)
	{
		if (what == "SandAndWater" || what == "SandAndWaterRunning")
			scenes::SandAndWater(*sim);
		else
			scenes::FullMix(*sim);
		// As the frame benchmarks run them: the generator seeded again before the first frame.
		sim->rng.Seed(1);
		const int frames = running ? UncountedRunningFrames : UncountedFrames;
		for (int f = 0; f < frames; f++)
			sim->Frame();
		work = what == "render" ? Work::Render : Work::Frames;
	}
	else if (what == "draws")
		work = Work::Draws;
	else if (what == "drawless")
		work = Work::Drawless;
	else
	{
		std::fprintf(stderr,
		             "usage: %s SandAndWater|FullMix|SandAndWaterRunning|FullMixRunning|draws|drawless|render|"
		             "instrumentation\n",
		             argv[0]);
		return 2;
	}
	auto graphics = std::make_unique<Graphics>();
	auto ren = std::make_unique<Renderer>(graphics.get(), sim.get());
	if (work == Work::Render)
	{
		// The fire planes settle over the first renders; count one from the middle of a run.
		for (int n = 0; n < 3; n++)
		{
			graphics->Clear();
			ren->RenderBegin();
			ren->RenderEnd();
		}
	}
	CALLGRIND_START_INSTRUMENTATION;
	std::printf("%lld\n", CostedWork(work, Subject{sim.get(), ren.get(), graphics.get()}));
	return 0;
}
