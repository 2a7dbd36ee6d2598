// BOYL, element 141: its property record and update rule.
#include "simulation/elements/BOYL.h"

#include "simulation/ElementCommon.h"

Element_BOYL::Element_BOYL()
{
	Identifier = "DEFAULT_PT_BOYL";
	Name = "BOYL";
	Colour = 0x0A3200;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 0.18f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_BOYL];
	HeatConduct = 42;
	Description = "Boyle, variable pressure gas. Expands when heated.";

	Properties = Gas;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_BOYL::update;
}

int Element_BOYL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// The gas pulls the air towards temp / 100. Its own column is only ever raised, the cells
	// beside it are pulled either way.
	// Legacy mode runs no heat step, so a temperature from a save or the property tool may lie
	// outside 0..9999 here; the target keeps to what a real one gives.
	float target = restrict_flt(parts[i].temp, MinTemperature, MaxTemperature) / 100;
	int cx = x / CellSize, cy = y / CellSize;
	float (*pv)[CellColumns] = sim->pressure;
	if (pv[cy][cx] < target)
		pv[cy][cx] += (target - pv[cy][cx]) * 0.001f;
	if (pv[cy + 1][cx] < target)
		pv[cy + 1][cx] += (target - pv[cy + 1][cx]) * 0.001f;
	if (pv[cy - 1][cx] < target)
		pv[cy - 1][cx] += (target - pv[cy - 1][cx]) * 0.001f;
	pv[cy][cx + 1] += (target - pv[cy][cx + 1]) * 0.001f;
	pv[cy + 1][cx + 1] += (target - pv[cy + 1][cx + 1]) * 0.001f;
	pv[cy][cx - 1] += (target - pv[cy][cx - 1]) * 0.001f;
	pv[cy - 1][cx - 1] += (target - pv[cy - 1][cx - 1]) * 0.001f;

	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			if (TYP(r) == PT_O2)
			{
				// Burns with oxygen into water; every further oxygen neighbour may burn too.
				if (sim->rng() % 9 == 0)
				{
					sim->kill_part(ID(r));
					sim->part_change_type(i, x, y, PT_WATR);
					pv[cy][cx] += 4.0f;
				}
			}
			else if (TYP(r) == PT_WATR)
			{
				if (sim->rng() % 30 == 0)
					sim->part_change_type(ID(r), x + rx, y + ry, PT_FOG);
			}
		}
	return 0;
}
