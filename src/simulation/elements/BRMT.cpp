// BRMT, element 30: its property record and update rule.
#include "simulation/elements/BRMT.h"

#include "simulation/ElementCommon.h"

Element_BRMT::Element_BRMT()
{
	Identifier = "DEFAULT_PT_BRMT";
	Name = "BRMT";
	Colour = 0x705060;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.3f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 2;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_BRMT];
	HeatConduct = 211;
	Description = "Broken metal. Created when iron rusts or when metals break from pressure.";

	Properties = Zovuzi | Conductor | HeatGlow | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = TransitionSpecial;

	Update = &Element_BRMT::update;
}

int Element_BRMT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	if (!(parts[i].temp > 523.15f))
		return 0;
	// Above 523.15 K the chance is 1 in just over 1000, and it falls as the metal gets hotter.
	int odds = SaturatingInt(1000 - (523.15f - parts[i].temp) * 2);
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (TYP(r) == PT_BREC && sim->rng() % odds == 0)
			{
				// Either the broken electronics or the broken metal becomes thermite.
				if (sim->rng() % 2)
					sim->create_part(ID(r), x + rx, y + ry, PT_THRM);
				else
					sim->create_part(i, x, y, PT_THRM);
			}
		}
	return 0;
}
