// A fresh world for the explosives, fireworks and lightning tests, seeded with srand(1), with
// helpers to place particles, call one element rule directly, run whole frames and call a
// graphics rule on a particle.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"

class ExplosivesWorld : public ::testing::Test
{
protected:
	std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();

	void SetUp() override { srand(1); }

	// Places element t at (x, y); a spark is made the only way there is, on a metal.
	int Add(int t, int x, int y)
	{
		if (t == PT_SPRK)
			sim->create_part(-3, x, y, PT_METL);
		int i = sim->create_part(-3, x, y, t);
		EXPECT_GE(i, 0) << "could not place element " << t << " at " << x << "," << y;
		return i;
	}

	Particle &P(int i) { return sim->parts[i]; }

	static int PixelX(const Particle &p) { return (int)(p.x + 0.5f); }
	static int PixelY(const Particle &p) { return (int)(p.y + 0.5f); }

	int TypeAtPixel(int x, int y) { return TYP(sim->pmap[y][x]); }

	float &CellPressure(int x, int y) { return sim->pressure[y / CellSize][x / CellSize]; }

	// Runs particle i's own update rule once, with the neighbour counts the particle pass
	// would hand it.
	int Update(int i)
	{
		Particle &p = sim->parts[i];
		int x = PixelX(p), y = PixelY(p);
		int freeNeighbours = 0, otherNeighbours = 0;
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = sim->pmap[y + ry][x + rx];
				if (!r)
					freeNeighbours++;
				if (TYP(r) != p.type)
					otherNeighbours++;
			}
		return sim->elements[p.type].Update(sim.get(), i, x, y, freeNeighbours, otherNeighbours, sim->parts, sim->pmap);
	}

	void Frame()
	{
		sim->BeforeSim();
		sim->UpdateParticles(0, ParticleCapacity);
		sim->AfterSim();
	}

	int Count(int t)
	{
		int n = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == t)
				n++;
		return n;
	}

	// The nine values a graphics rule hands the renderer, preset as the renderer presets them.
	struct Drawn
	{
		int pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb;
		int cacheable;
	};

	Drawn Draw(const Particle &part)
	{
		Renderer renderer(nullptr, sim.get());
		const Element &e = sim->elements[part.type];
		Drawn d{PixelMode::Flat, 255, (int)(e.Colour >> 16) & 0xFF, (int)(e.Colour >> 8) & 0xFF, (int)e.Colour & 0xFF, 0, 0, 0, 0, 1};
		Particle copy = part;
		if (e.Graphics)
			d.cacheable = e.Graphics(&renderer, &copy, PixelX(part), PixelY(part), &d.pixelMode, &d.cola, &d.colr, &d.colg,
			                         &d.colb, &d.firea, &d.firer, &d.fireg, &d.fireb);
		return d;
	}
};
