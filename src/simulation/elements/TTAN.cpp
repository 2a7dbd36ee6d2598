// TTAN, element 144: its property record and update rule.
#include "simulation/elements/TTAN.h"

#include "simulation/ElementCommon.h"
#include "simulation/Air.h"

Element_TTAN::Element_TTAN()
{
	Identifier = "DEFAULT_PT_TTAN";
	Name = "TTAN";
	Colour = 0x909090;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 50;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_TTAN];
	HeatConduct = 251;
	Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
	Properties = LifeCountdown | HeatGlow | Conductor | Solid;
	HighTemperature = 1941.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_TTAN::update;
}

int Element_TTAN::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	// Only a solid mass seals: a lone pixel or a thin line of titanium lets air through.
	int orthogonal = 0;
	if (TYP(pmap[y][x - 1]) == PT_TTAN)
		orthogonal++;
	if (TYP(pmap[y - 1][x]) == PT_TTAN)
		orthogonal++;
	if (TYP(pmap[y + 1][x]) == PT_TTAN)
		orthogonal++;
	if (TYP(pmap[y][x + 1]) == PT_TTAN)
		orthogonal++;
	if (otherNeighbours < 3 || parts[i].tmp || (otherNeighbours < 7 && orthogonal >= 2))
	{
		// The frame step rebuilds these maps from the walls, so the seal lasts one frame.
		sim->air->blockAir[y / CellSize][x / CellSize] = 1;
		sim->air->blockAirH[y / CellSize][x / CellSize] = 8;
	}
	return 0;
}
