// A world, a surface and a renderer for renderer tests, with particles written straight into
// the world's arrays so that a test controls every field the renderer reads. Element ids from
// TestElement up are unused by the element table; tests give them the colour, properties and
// graphics hook they need.
#pragma once

#include <memory>

#include "common/Numeric.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

namespace graphicstest
{
constexpr int TestElement = 300;

struct RendererScene
{
	std::unique_ptr<Graphics> graphics = std::make_unique<Graphics>();
	std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
	std::unique_ptr<Renderer> ren = std::make_unique<Renderer>(graphics.get(), sim.get());
	int nextSlot = 0;

	RendererScene()
	{
		graphics->Clear();
		sim->lastActiveIndex = -1;
	}

	// An element of our own: flat colour, no hook unless a test sets one.
	Element &DefineElement(int id, unsigned colour, unsigned properties = 0)
	{
		Element &e = sim->elements[id];
		e.Colour = colour;
		e.Properties = properties;
		e.Graphics = nullptr;
		e.Enabled = 1;
		return e;
	}

	// A particle at (x, y), in the photon map when its element is an energy one.
	Particle &Put(int type, float x, float y, float temp = 295.15f)
	{
		int i = nextSlot++;
		Particle &p = sim->parts[i];
		p = Particle();
		p.type = type;
		p.x = x;
		p.y = y;
		p.temp = temp;
		int px = PixelCoordinate(x), py = PixelCoordinate(y);
		if (px >= 0 && px < FieldWidth && py >= 0 && py < FieldHeight)
		{
			if (sim->elements[type].Properties & Energy)
				sim->photons[py][px] = PMAP(i, type);
			else
				sim->pmap[py][px] = PMAP(i, type);
		}
		if (i > sim->lastActiveIndex)
			sim->lastActiveIndex = i;
		return p;
	}

	pixel At(int x, int y) const
	{
		return graphics->frame[y * Graphics::FrameWidth + x];
	}

	// Clears the surface and draws one whole frame, as the game view does.
	void Frame()
	{
		graphics->Clear();
		ren->RenderBegin();
		ren->RenderEnd();
	}

	void Parts()
	{
		graphics->Clear();
		ren->render_parts();
	}
};
} // namespace graphicstest
using namespace graphicstest;
