// Helpers for the frame tests of the powered materials, sensors and shields: sparks made where a
// test wants them, still air and the values a graphics hook gives. Stepping and counting come
// from TestWorld.h.
#pragma once

#include <gtest/gtest.h>

#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"
#include "simulation/elements/RuleHarness.h"

namespace simtest
{
// A conductor at (x, y) sparked in place, as a brush spark leaves it: SPRK with life 4 and the
// conductor in ctype. The next frame start counts it down to 3, when it acts.
inline int SparkInPlace(Simulation &sim, int conductor, int x, int y)
{
	Place(sim, conductor, x, y);
	int i = sim.create_part(-1, x, y, PT_SPRK);
	EXPECT_GE(i, 0);
	return i;
}

// Freezes the air so that pressures a test sets stay as they are.
inline void FreezeAir(Simulation &sim)
{
	sim.air->airMode = 4;
}

// What a graphics hook gives for one particle, starting from the renderer's presets.
struct Drawn
{
	int ret, pixelMode, a, r, g, b;
};

inline Drawn DrawParticle(Renderer &ren, const Particle &p)
{
	Particle copy = p;
	rules::Drawn d = rules::Draw(ren, copy);
	return {d.result, d.pixelMode, d.cola, d.colr, d.colg, d.colb};
}

inline Drawn DrawParticle(Simulation &sim, const Particle &p)
{
	Renderer ren(nullptr, &sim);
	return DrawParticle(ren, p);
}

// A particle record of element t with the fields a graphics hook reads.
inline Particle Sample(int t, int life = 0, int tmp = 0, int tmp2 = 0, float temp = 295.15f, uint32_t dcolour = 0)
{
	Particle p = rules::Make(t, life, 0, tmp, temp);
	p.tmp2 = tmp2;
	p.dcolour = dcolour;
	return p;
}
} // namespace simtest
using namespace simtest;
