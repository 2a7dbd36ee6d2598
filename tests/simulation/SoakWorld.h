// What the soak tests and the element sweep share: the element ids a world has enabled, and a
// world drawn under every render, display and colour mode (the renderer reads every field).
#pragma once

#include <vector>

#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

namespace soak
{
constexpr int FirstElement = 1;
constexpr int LastElement = 185;

inline std::vector<int> EnabledElements(const Simulation &sim)
{
	std::vector<int> ids;
	for (int t = FirstElement; t <= LastElement; t++)
		if (sim.elements[t].Enabled)
			ids.push_back(t);
	return ids;
}

// Draws the world with every render mode, every display mode but one air mode, gravity
// overlays and decorations, once per colour mode.
inline void RenderAllModes(Simulation &sim)
{
	Graphics graphics;
	Renderer ren(&graphics, &sim);
	ren.SetRenderMode({RenderMode::Effects, RenderMode::Fire, RenderMode::Glow, RenderMode::Blur, RenderMode::Blob,
	                   RenderMode::Point, RenderMode::Spark});
	ren.gravityFieldEnabled = true;
	ren.gravityZonesEnabled = true;
	ren.decorationsEnabled = 1;
	const std::vector<unsigned> displays[] = {
		{DisplayMode::Pressure, DisplayMode::Persistent},
		{DisplayMode::Velocity, DisplayMode::Warp, DisplayMode::Effect},
		{DisplayMode::AirHeat, DisplayMode::Effect},
		{DisplayMode::AltAir, DisplayMode::Pressure, DisplayMode::Velocity},
		{},
	};
	const unsigned colours[] = {0, ColourMode::Heat, ColourMode::Life, ColourMode::HeatGradient, ColourMode::Basic};
	for (int k = 0; k < 5; k++)
	{
		ren.SetDisplayMode(displays[k]);
		ren.SetColourMode(colours[k]);
		graphics.Clear();
		ren.RenderBegin();
		ren.RenderEnd();
	}
}
}
