// CAUS, element 86: its property record and update rule.
#include "simulation/elements/CAUS.h"

#include "simulation/ElementCommon.h"

Element_CAUS::Element_CAUS()
{
	Identifier = "DEFAULT_PT_CAUS";
	Name = "CAUS";
	Colour = 0x80FFA0;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 2.0f;
	AirDrag = 0.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 1.5f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_CAUS];
	HeatConduct = 70;
	Description = "Caustic Gas, acts like ACID.";

	Properties = Gas | HurtsFigures;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_CAUS::update;
}

// life is the gas's remaining strength: 75 when made, one less per particle dissolved. At 50 or
// below the next contact uses it up.
int Element_CAUS::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (rt == PT_ACID || rt == PT_CAUS || rt == PT_RFRG || rt == PT_RFGL)
				continue;
			if (rt == PT_GAS)
			{
				// Compressed flammable gas and caustic gas make refrigerant.
				if (sim->pressure[(y + ry) / CellSize][(x + rx) / CellSize] > 3)
				{
					sim->part_change_type(ID(r), x + rx, y + ry, PT_RFRG);
					sim->part_change_type(i, x, y, PT_RFRG);
				}
				continue;
			}
			if (rt == PT_CLNE || rt == PT_PCLN)
			{
				if (parts[i].life <= 50)
				{
					sim->kill_part(i);
					return 1;
				}
				continue;
			}
			int hardness = sim->elements[rt].Hardness;
			if (sim->rng() % 1000 < hardness)
			{
				if (parts[i].life < 50)
				{
					sim->kill_part(i);
					return 1;
				}
				// A glass pixel halfway between them shields the target.
				if (sim->parts_avg(i, ID(r), PT_GLAS) != PT_GLAS)
				{
					// Softer matter gives off more heat as it dissolves.
					int heat = (60 - hardness) * 7;
					parts[i].temp += heat > 0 ? heat : 0;
					parts[i].life--;
					sim->kill_part(ID(r));
				}
			}
			else if (parts[i].life <= 50)
			{
				sim->kill_part(i);
				return 1;
			}
		}
	return 0;
}
