// Helpers for the frame tests of the powered materials, sensors and shields: sparks made where a
// test wants them, still air and the values a graphics hook gives. Stepping and counting come
// from TestWorld.h.
#pragma once

#include <gtest/gtest.h>

#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

// A conductor at (x, y) sparked in place, as a brush spark leaves it: SPRK with life 4 and the
// conductor in ctype. The next frame start counts it down to 3, when it acts.
inline int PlaceSpark(Simulation &sim, int conductor, int x, int y)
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
	const Element &e = ren.sim->elements[p.type];
	Particle copy = p;
	int pixelMode = 0x1, a = 255;
	int r = (e.Colour >> 16) & 0xFF, g = (e.Colour >> 8) & 0xFF, b = e.Colour & 0xFF;
	int fa = 0, fr = 0, fg = 0, fb = 0;
	int ret = e.Graphics(&ren, &copy, (int)(p.x + 0.5f), (int)(p.y + 0.5f), &pixelMode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
	return {ret, pixelMode, a, r, g, b};
}

inline Drawn DrawParticle(Simulation &sim, const Particle &p)
{
	Renderer ren(nullptr, &sim);
	return DrawParticle(ren, p);
}

// A particle record of element t with the fields a graphics hook reads.
inline Particle Sample(int t, int life = 0, int tmp = 0, int tmp2 = 0, float temp = 295.15f, uint32_t dcolour = 0)
{
	Particle p{};
	p.type = t;
	p.life = life;
	p.tmp = tmp;
	p.tmp2 = tmp2;
	p.temp = temp;
	p.dcolour = dcolour;
	p.x = p.y = 100;
	return p;
}
