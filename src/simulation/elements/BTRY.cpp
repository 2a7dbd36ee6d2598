// BTRY, element 53: its property record and update rule.
#include "simulation/elements/BTRY.h"

#include "simulation/ElementCommon.h"

// Records a solid power source and, on each step, sparks the idle conductors around it. A
// neighbour must conduct, not be one of the excluded types, have no life left and not be cut off
// by INSL. The battery changes nothing of its own while doing so, which is why it never runs down.
Element_BTRY::Element_BTRY()
{
	Identifier = "DEFAULT_PT_BTRY";
	Name = "BTRY";
	Colour = 0x858505;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_BTRY];
	HeatConduct = 251;
	Description = "Battery. Generates infinite electricity.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 2273.0f;
	HighTemperatureTransition = PT_PLSM;

	Update = &Element_BTRY::update;
}

int Element_BTRY::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			// Same reach as a spark: the 5x5 square without its centre and corners.
			if ((!rx && !ry) || std::abs(rx) + std::abs(ry) >= 4)
				continue;
			// Offsets such as (2, 1) sum to 3 and get here, while (2, 2) sums to 4 and does not,
			// which leaves 20 cells.
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int n = ID(r), t = TYP(r);
			if (!(sim->elements[t].Properties & Conductor))
				continue;
			// Conductors that take current only from particular sources.
			if (t == PT_WATR || t == PT_SLTW || t == PT_NTCT || t == PT_PTCT || t == PT_INWR)
				continue;
			// Nonzero life marks a conductor as not ready, so it is left alone until its life is
			// back to 0.
			if (parts[n].life != 0)
				continue;
			if (sim->parts_avg(i, n, PT_INSL) == PT_INSL)
				continue;
			parts[n].life = 4;
			// The conductor's type is saved in ctype before the next call replaces it with SPRK;
			// otherwise nothing would tell what the spark was running through.
			parts[n].ctype = t;
			sim->part_change_type(n, x + rx, y + ry, PT_SPRK);
		}
	return 0;
}
