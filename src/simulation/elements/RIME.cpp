// RIME, element 91: its property record and update rule.
#include "simulation/elements/RIME.h"

#include "simulation/ElementCommon.h"

Element_RIME::Element_RIME()
{
	Identifier = "DEFAULT_PT_RIME";
	Name = "RIME";
	Colour = 0xCCCCCC;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_RIME];
	HeatConduct = 100;
	Description = "Solid, created when steam cools rapidly and goes through sublimation.";
	HighTemperature = 273.15f;
	HighTemperatureTransition = PT_WATR;

	Update = &Element_RIME::update;
}

int Element_RIME::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// The scan goes on after a change, so a later neighbour may set the fog's life again.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			if (TYP(r) == PT_SPRK)
			{
				sim->part_change_type(i, x, y, PT_FOG);
				parts[i].life = sim->rng() % 50 + 60;
			}
			else if (TYP(r) == PT_FOG && parts[ID(r)].life > 0)
			{
				sim->part_change_type(i, x, y, PT_FOG);
				parts[i].life = parts[ID(r)].life;
			}
		}
	return 0;
}
