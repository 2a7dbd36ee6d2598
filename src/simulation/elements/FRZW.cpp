// FRZW, element 101: its property record and update rule.
#include "simulation/elements/FRZW.h"

#include "simulation/ElementCommon.h"

Element_FRZW::Element_FRZW()
{
	Identifier = "DEFAULT_PT_FRZW";
	Name = "FRZW";
	Colour = 0x1020C0;
	MenuVisible = 1;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_FRZW];
	HeatConduct = 29;
	Description = "Freeze water. Hybrid liquid formed when Freeze zovuzi melts.";

	Properties = Liquid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = 53.0f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_FRZW::update;
}

// life: 100 when made and counted down each frame; the lower it is, the likelier the water freezes.
int Element_FRZW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (TYP(r) == PT_WATR && sim->rng() % 14 == 0)
				sim->part_change_type(ID(r), x + rx, y + ry, PT_FRZW);
		}
	int life = parts[i].life;
	bool freezes = (life == 0 && sim->rng() % 192 == 0) || 100LL - life > sim->rng() % 50000;
	if (freezes)
	{
		// Ice of freeze water keeps cooling and melts back into freeze water.
		sim->part_change_type(i, x, y, PT_ICEI);
		parts[i].ctype = PT_FRZW;
		parts[i].temp = restrict_flt(parts[i].temp - 200.0f, MinTemperature, MaxTemperature);
	}
	return 0;
}
