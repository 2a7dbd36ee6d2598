// Helpers for tests of single element rules: a fresh world, particles placed where a test wants
// them, one call of a particle's own update rule as the particle pass makes it, and one call of a
// graphics rule with the values the renderer presets.
#pragma once

#include <cstdlib>
#include <memory>

#include "graphics/Renderer.h"
#include "simulation/Element.h"
#include "simulation/Simulation.h"

namespace rules
{
inline std::unique_ptr<Simulation> NewWorld()
{
	return std::make_unique<Simulation>();
}

// Places a particle of element t at pixel (x, y) whatever is there; returns its slot or -1.
inline int Place(Simulation &sim, int t, int x, int y)
{
	return sim.create_part(-3, x, y, t);
}

inline int TypeAt(const Simulation &sim, int x, int y)
{
	return TYP(sim.pmap[y][x]);
}

inline int PixelOf(float v)
{
	return (int)(v + 0.5f);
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
// the element colour and no fire.
inline Drawn Draw(Renderer &ren, Particle &part)
{
	const Element &e = ren.sim->elements[part.type];
	Drawn d{};
	d.pixelMode = 0x1;
	d.cola = 255;
	d.colr = (e.Colour >> 16) & 0xFF;
	d.colg = (e.Colour >> 8) & 0xFF;
	d.colb = e.Colour & 0xFF;
	d.result = e.Graphics(&ren, &part, PixelOf(part.x), PixelOf(part.y), &d.pixelMode, &d.cola, &d.colr, &d.colg,
	                      &d.colb, &d.firea, &d.firer, &d.fireg, &d.fireb);
	return d;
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
}
