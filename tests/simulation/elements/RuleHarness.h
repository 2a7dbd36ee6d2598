// Helpers for tests of single element rules: a fresh world, particles placed where a test wants
// them, one call of a particle's own update rule as the particle pass makes it, one call of a
// graphics rule with the values the renderer presets, and ElementWorld, the fixture the element
// tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "graphics/Renderer.h"
#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace rules
{
using ::NewWorld;
using ::PixelOf;
using ::Place;
using ::TypeAt;

// A spot well inside the field, and its air cell.
constexpr int X = 100, Y = 100;
constexpr int CX = X / CellSize, CY = Y / CellSize;

// A closed diamond box whose inner walls lie on the given rectangle, three pixels thick so that
// fast particles cannot step over them.
inline void Box(Simulation &sim, int x0, int y0, int x1, int y1)
{
	for (int k = 0; k < 3; k++)
	{
		Block(sim, PT_DMND, x0 - k, y0 - k, x1 + k, y0 - k);
		Block(sim, PT_DMND, x0 - k, y1 + k, x1 + k, y1 + k);
		Block(sim, PT_DMND, x0 - k, y0 - k + 1, x0 - k, y1 + k - 1);
		Block(sim, PT_DMND, x1 + k, y0 - k + 1, x1 + k, y1 + k - 1);
	}
}

// The neighbour counts the particle pass hands to an update rule.
inline void CountNeighbours(const Simulation &sim, int i, int &freeNeighbours, int &otherNeighbours)
{
	const Particle &p = sim.parts[i];
	int x = PixelOf(p.x), y = PixelOf(p.y);
	freeNeighbours = otherNeighbours = 0;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = sim.pmap[y + ry][x + rx];
			if (!r)
				freeNeighbours++;
			if (TYP(r) != p.type)
				otherNeighbours++;
		}
}

// Runs update rule `rule` for particle i (by default the rule of its own element).
inline int Update(Simulation &sim, int i, ElementUpdateFunc rule = nullptr)
{
	const Particle &p = sim.parts[i];
	if (!rule)
		rule = sim.elements[p.type].Update;
	int freeNeighbours, otherNeighbours;
	CountNeighbours(sim, i, freeNeighbours, otherNeighbours);
	return rule(&sim, i, PixelOf(p.x), PixelOf(p.y), freeNeighbours, otherNeighbours, sim.parts, sim.pmap);
}

// Calls the rule up to `tries` times while `done` is false; true when it came true.
template<class Done>
bool UpdateUntil(Simulation &sim, int i, int tries, Done done, ElementUpdateFunc rule = nullptr)
{
	for (int n = 0; n < tries; n++)
	{
		Update(sim, i, rule);
		if (done())
			return true;
	}
	return false;
}

// What a graphics rule hands back.
struct Drawn
{
	int result;
	int pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb;
};

// Calls the graphics rule of the particle's element with the renderer's presets: Flat, alpha 255,
// the element colour and no fire. An element without a rule keeps the presets, the same for every
// particle.
inline Drawn Draw(Renderer &ren, Particle &part)
{
	const Element &e = ren.sim->elements[part.type];
	Drawn d{};
	d.pixelMode = 0x1;
	d.cola = 255;
	d.colr = (e.Colour >> 16) & 0xFF;
	d.colg = (e.Colour >> 8) & 0xFF;
	d.colb = e.Colour & 0xFF;
	if (!e.Graphics)
	{
		d.result = 1;
		return d;
	}
	d.result = e.Graphics(&ren, &part, PixelOf(part.x), PixelOf(part.y), &d.pixelMode, &d.cola, &d.colr, &d.colg,
	                      &d.colb, &d.firea, &d.firer, &d.fireg, &d.fireb);
	return d;
}

// Checks every value a graphics rule handed back, each on its own so that a failure names it.
inline void ExpectDrawn(const Drawn &d, const Drawn &expected)
{
	EXPECT_EQ(d.result, expected.result);
	EXPECT_EQ(d.pixelMode, expected.pixelMode);
	EXPECT_EQ(d.cola, expected.cola);
	EXPECT_EQ(d.colr, expected.colr);
	EXPECT_EQ(d.colg, expected.colg);
	EXPECT_EQ(d.colb, expected.colb);
	EXPECT_EQ(d.firea, expected.firea);
	EXPECT_EQ(d.firer, expected.firer);
	EXPECT_EQ(d.fireg, expected.fireg);
	EXPECT_EQ(d.fireb, expected.fireb);
}

// A particle record of element t with the given fields, for graphics tests.
inline Particle Make(int t, int life = 0, int ctype = 0, int tmp = 0, float temp = 295.15f)
{
	Particle p{};
	p.type = t;
	p.life = life;
	p.ctype = ctype;
	p.tmp = tmp;
	p.temp = temp;
	p.x = 100;
	p.y = 100;
	return p;
}

// A fresh world whose generator is seeded with 1, with the few calls nearly every element test makes.
class ElementWorld : public ::testing::Test
{
protected:
	std::unique_ptr<Simulation> sim = NewWorld();

	void SetUp() override { sim->rng.Seed(1); }

	// Places element t at (x, y); the test records a failure where it cannot be placed.
	int Add(int t, int x, int y)
	{
		int i = Place(*sim, t, x, y);
		EXPECT_GE(i, 0) << "could not place element " << t << " at " << x << "," << y;
		return i;
	}

	// An energy particle at rest (or with the given velocity), cool enough not to burn anything.
	int AddEnergy(int t, int x, int y, float vx = 0.0f, float vy = 0.0f, float temp = 300.0f)
	{
		int i = Add(t, x, y);
		sim->parts[i].vx = vx;
		sim->parts[i].vy = vy;
		sim->parts[i].temp = temp;
		return i;
	}

	Particle &P(int i) { return sim->parts[i]; }

	void Frame() { Frames(*sim); }

	int Count(int t) { return CountOf(*sim, t); }

	// Runs particle i's update rule once (by default its own element's), as the particle pass would.
	int Update(int i, ElementUpdateFunc rule = nullptr) { return rules::Update(*sim, i, rule); }

	float &PressureAt(int x, int y) { return sim->pressure[y / CellSize][x / CellSize]; }
};
}
