// WTRV, element 23: its property record and update rule.
#include "simulation/elements/WTRV.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/WATR.h"

// Describes a light gas and its reactions with neighbouring rubidium. The record only sets the
// temperature at which steam condenses; the update handles burning and the slow cooling of very
// hot steam whose ctype is fire.
Element_WTRV::Element_WTRV()
{
	Identifier = "DEFAULT_PT_WTRV";
	Name = "WTRV";
	Colour = 0xA0A0FF;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = -0.1f;
	Diffusion = 0.75f;
	HotAir = 0.0003f;
	Falldown = 0;
	Hardness = 4;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_WTRV];
	HeatConduct = 48;
	Description = "Steam. Produced from hot water.";
	Properties = Gas;
	// Condensing becomes RIME or DSTW depending on how cold the steam is.
	LowTemperature = 371.0f;
	LowTemperatureTransition = TransitionSpecial;

	Update = &Element_WTRV::update;
}

int Element_WTRV::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int rt = TYP(pmap[y + ry][x + rx]);
			// The random draw comes last, so a number is used up only when the other conditions
			// hold; each matching neighbour then has a 1 in 100 chance per update.
			if ((rt == PT_RBDM || rt == PT_LRBD) && !sim->legacyEnable && parts[i].temp > 285.15f && sim->rng() % 100 == 0)
				Element_WATR::burnOnRubidium(sim, i, x, y, true);
		}
	// Takes off a thousandth per update, for example 2000 to 1998, and stops once the steam is at
	// 1273 or below.
	if (parts[i].temp > 1273.0f && parts[i].ctype == PT_FIRE)
		parts[i].temp = parts[i].temp + parts[i].temp / -1000;
	return 0;
}
