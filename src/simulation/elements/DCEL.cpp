// DCEL, element 138: its property record, update rule and graphics rule.
#include "simulation/elements/DCEL.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/ACEL.h"

Element_DCEL::Element_DCEL()
{
	Identifier = "DEFAULT_PT_DCEL";
	Name = "DCEL";
	Colour = 0x99CC00;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_DCEL];
	HeatConduct = 251;
	Description = "Decelerator, slows down nearby elements.";

	Update = &Element_DCEL::update;
	Graphics = &Element_DCEL::graphics;
}

int Element_DCEL::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	int life = parts[i].life;
	// life 1..100 gives factors 0.99..0 (a floating-point share, so small lives still slow);
	// 0 keeps the default.
	float factor = life ? 1 - std::min(std::max(life, 0), 100) / 100.0f : 0.9090909f;
	Element_ACEL::scaleNeighbours(sim, i, x, y, factor);
	return 0;
}

int Element_DCEL::graphics(GRAPHICS_FUNC_ARGS)
{
	return Element_ACEL::graphics(GRAPHICS_FUNC_SUBCALL_ARGS);
}
