// FRZZ, element 100: its property record and update rule.
#include "simulation/elements/FRZZ.h"

#include "simulation/ElementCommon.h"

// Seeds freeze water: each update scans the eight neighbours for water, converts the first one
// that wins its draw and removes the grain. Away from water, the limits set here change the grain
// by themselves, to snow under pressure, ice in deep cold and freeze water on melting.
Element_FRZZ::Element_FRZZ()
{
	Identifier = "DEFAULT_PT_FRZZ";
	Name = "FRZZ";
	Colour = 0xC0E0FF;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.01f;
	AirLoss = 0.96f;
	Loss = 0.9f;
	Collision = -0.1f;
	Gravity = 0.05f;
	Diffusion = 0.01f;
	HotAir = -0.00005f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 50;
	Temperature = DefaultTemperatures[PT_FRZZ];
	HeatConduct = 46;
	Description = "Freeze zovuzi. When melted, forms ice that always cools. Spreads with regular water.";

	Properties = Zovuzi;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 1.8f;
	HighPressureTransition = PT_SNOW;
	LowTemperature = 50.0f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 273.15f;
	HighTemperatureTransition = PT_FRZW;

	Update = &Element_FRZZ::update;
}

int Element_FRZZ::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// One drop of water at most, and the grain is used up on it.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (TYP(r) == PT_WATR && sim->rng() % 20 == 0)
			{
				sim->part_change_type(ID(r), x + rx, y + ry, PT_FRZW);
				// A full life delays freezing: FRZW tests 100 - life against a draw from 0 to
				// 49999, so it cannot freeze at 100 and has 50 chances in 50000 at life 50.
				parts[ID(r)].life = 100;
				sim->kill_part(i);
				return 1;
			}
		}
	return 0;
}
