// CO2, element 80: its property record and update rule.
#include "simulation/elements/CO2.h"

#include "simulation/ElementCommon.h"

Element_CO2::Element_CO2()
{
	Identifier = "DEFAULT_PT_CO2";
	Name = "CO2";
	Colour = 0x666666;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 2.0f;
	AirDrag = 0.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Diffusion = 1.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_CO2];
	HeatConduct = 88;
	Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";

	Properties = Gas;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	// 194.65 K is -78.5 degrees Celsius, the point at which carbon dioxide freezes to dry ice.
	LowTemperature = 194.65f;
	LowTemperatureTransition = PT_DRIC;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_CO2::update;
}

// ctype 5: the gas still carries the water of the carbonated water it bubbled out of.
int Element_CO2::update(UPDATE_FUNC_ARGS)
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
			{
				// Rolled once per empty neighbour, so a gas particle with eight empty pixels
				// around it drips about once in 250 updates.
				if (parts[i].ctype == 5 && sim->rng() % 2000 == 0)
				{
					// The mark is cleared only when the drop was really made: a failed creation
					// keeps the water for a later try, and a success cannot give a second drop.
					if (sim->create_part(-1, x + rx, y + ry, PT_WATR) >= 0)
						parts[i].ctype = 0;
				}
				continue;
			}
			int rt = TYP(r);
			if (rt == PT_WATR || rt == PT_DSTW)
			{
				if (sim->rng() % 50 == 0)
				{
					sim->part_change_type(ID(r), x + rx, y + ry, PT_CBNW);
					// The gas dissolves into the water; one that carried water leaves it behind.
					if (parts[i].ctype == 5)
					{
						// Slot i is rebuilt as water, so the scan must stop here, as its remaining
						// steps are meant for a gas. The result is 0 because the particle still
						// exists, unlike the kill below, which returns 1.
						sim->create_part(i, x, y, PT_WATR);
						return 0;
					}
					sim->kill_part(i);
					return 1;
				}
			}
			else if (rt == PT_FIRE)
			{
				// The fire always goes out, while the gas is used up one time in thirty and
				// otherwise goes on to its next neighbour.
				sim->kill_part(ID(r));
				if (sim->rng() % 30 == 0)
				{
					sim->kill_part(i);
					return 1;
				}
			}
		}

	// Fusion needs more than 9773.15 K (9500 degrees Celsius) and pressure above 200, and then
	// happens in one update out of five.
	if (parts[i].temp > 9773.15f && sim->pressure[y / CellSize][x / CellSize] > 200.0f && sim->rng() % 5 == 0)
	{
		sim->create_part(i, x, y, PT_O2);
		int j = sim->create_part(-3, x, y, PT_NEUT);
		if (j >= 0)
			parts[j].temp = MaxTemperature;
		// One fusion in fifty also gives off an electron.
		if (sim->rng() % 50 == 0)
		{
			j = sim->create_part(-3, x, y, PT_ELEC);
			if (j >= 0)
				parts[j].temp = MaxTemperature;
		}
		parts[i].temp = MaxTemperature;  // the hottest a particle gets
		sim->pressure[y / CellSize][x / CellSize] += 100.0f;
	}
	return 0;
}
