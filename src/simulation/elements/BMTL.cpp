// BMTL, element 29: its property record and update rule.
#include "simulation/elements/BMTL.h"

#include "simulation/ElementCommon.h"

Element_BMTL::Element_BMTL()
{
	Identifier = "DEFAULT_PT_BMTL";
	Name = "BMTL";
	Colour = 0x505070;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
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
	Meltable = 1;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_BMTL];
	HeatConduct = 251;
	Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";

	Properties = Solid | Conductor | HeatGlow | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 1.0f;
	HighPressureTransition = TransitionSpecial;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_BMTL::update;
}

// tmp: the breaking countdown, 0 while the metal is sound. The pressure rule of the particle pass
// starts it; rusting iron starts it at 20..29.
int Element_BMTL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	if (parts[i].tmp > 1)
	{
		parts[i].tmp--;
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (!r)
					continue;
				int rt = TYP(r);
				if ((rt == PT_IRON || rt == PT_METL) && sim->rng() % 100 == 0)
				{
					sim->part_change_type(ID(r), x + rx, y + ry, PT_BMTL);
					// Early in the break it spreads with a countdown of its own; late in it,
					// both crumble next.
					if (parts[i].tmp > 7)
						parts[ID(r)].tmp = parts[i].tmp - sim->rng() % 5;
					else
					{
						parts[i].tmp = 1;
						parts[ID(r)].tmp = 1;
					}
				}
			}
	}
	else if (parts[i].tmp == 1 && sim->rng() % 1000 == 0)
	{
		parts[i].tmp = 0;
		sim->part_change_type(i, x, y, PT_BRMT);
	}
	return 0;
}
