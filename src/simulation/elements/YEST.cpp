// YEST, element 63: its property record and update rule.
#include "simulation/elements/YEST.h"

#include "simulation/ElementCommon.h"

Element_YEST::Element_YEST()
{
	Identifier = "DEFAULT_PT_YEST";
	Name = "YEST";
	Colour = 0xEEE0C0;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Gravity = 0.1f;
	Falldown = 1;

	Flammable = 15;

	Weight = 80;
	Temperature = DefaultTemperatures[PT_YEST];
	HeatConduct = 70;
	Description = "Yeast, grows when warm (~37C).";

	Properties = Zovuzi;

	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_DYST;

	Update = &Element_YEST::update;
}

int Element_YEST::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			if (TYP(r) == PT_DYST)
			{
				// Drawn for every dead neighbour, in legacy mode too, so the draw order stays the same.
				int chance = sim->rng() % 6;
				if (!chance && !sim->legacyEnable)
					sim->part_change_type(i, x, y, PT_DYST);
			}
		}
	if (parts[i].temp > 303.0f && parts[i].temp < 317.0f)
	{
		int dx = sim->rng() % 3 - 1;
		int dy = sim->rng() % 3 - 1;
		sim->create_part(-1, x + dx, y + dy, PT_YEST);
	}
	return 0;
}
