// What the world harnesses share: a fresh world per input, one frame followed by the check of
// the world's invariants (a break aborts, so libFuzzer keeps the input), and a frame drawn under
// render, display and colour modes the input chooses.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "simulation/WorldInvariants.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

// A fresh world, built in zeroed storage kept between inputs: the same start as a new
// allocation, without paging in 25 MB for every run. One at a time.
class FreshWorld
{
public:
	FreshWorld()
	{
		memset(storage, 0, sizeof(storage));
		sim = new (storage) Simulation();
	}
	~FreshWorld() { sim->~Simulation(); }
	FreshWorld(const FreshWorld &) = delete;
	FreshWorld &operator=(const FreshWorld &) = delete;
	Simulation &operator*() { return *sim; }
	Simulation *operator->() { return sim; }

private:
	alignas(Simulation) static inline unsigned char storage[sizeof(Simulation)];
	Simulation *sim;
};

inline void CheckInvariants(Simulation &sim, const char *when, int frame)
{
	std::string broken = CheckWorldInvariants(sim);
	if (!broken.empty())
	{
		fprintf(stderr, "world invariant broken %s %d: %s\n", when, frame, broken.c_str());
		abort();
	}
}

// One frame as the game screen steps it, then the invariants.
inline void Frame(Simulation &sim, int frame)
{
	sim.Frame();
	CheckInvariants(sim, "after frame", frame);
}

// One frame drawn, the modes chosen by the input.
inline void Render(Simulation &sim, FuzzedDataProvider &in)
{
	Graphics graphics;
	Renderer ren(&graphics, &sim);
	static const unsigned renderModes[] = {RenderMode::Effects, RenderMode::Fire, RenderMode::Glow, RenderMode::Blur,
	                                       RenderMode::Blob, RenderMode::Point, RenderMode::Spark};
	std::vector<unsigned> render;
	for (unsigned m : renderModes)
		if (in.ConsumeBool())
			render.push_back(m);
	if (!render.empty())
		ren.SetRenderMode(render);
	static const unsigned displayModes[] = {DisplayMode::AltAir, DisplayMode::Pressure, DisplayMode::Velocity,
	                                        DisplayMode::AirHeat, DisplayMode::Warp, DisplayMode::Persistent,
	                                        DisplayMode::Effect};
	std::vector<unsigned> display;
	for (unsigned m : displayModes)
		if (in.ConsumeBool())
			display.push_back(m);
	ren.SetDisplayMode(display);
	static const unsigned colourModes[] = {0, ColourMode::Heat, ColourMode::Life, ColourMode::HeatGradient,
	                                       ColourMode::Basic};
	ren.SetColourMode(in.PickValueInArray(colourModes));
	ren.gravityFieldEnabled = in.ConsumeBool();
	ren.gravityZonesEnabled = in.ConsumeBool();
	ren.decorationsEnabled = in.ConsumeBool();
	ren.findingElement = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, ElementSlots - 1) : 0;
	ren.zoomEnabled = in.ConsumeBool();
	graphics.Clear();
	ren.RenderBegin();
	ren.RenderEnd();
}
