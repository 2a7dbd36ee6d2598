// The world the explosives, fireworks and lightning tests share: the element test world, with
// sparks placed on metal and a graphics rule called on a particle.
#pragma once

#include <gtest/gtest.h>

#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/RuleHarness.h"

class ExplosivesWorld : public rules::ElementWorld
{
protected:
	// Places element t at (x, y); a spark is made the only way there is, on a metal.
	int Add(int t, int x, int y)
	{
		if (t == PT_SPRK)
			sim->create_part(-3, x, y, PT_METL);
		return ElementWorld::Add(t, x, y);
	}

	static int PixelX(const Particle &p) { return (int)(p.x + 0.5f); }
	static int PixelY(const Particle &p) { return (int)(p.y + 0.5f); }

	int TypeAtPixel(int x, int y) { return TYP(sim->pmap[y][x]); }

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
