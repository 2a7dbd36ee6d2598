// SNOW, element 16: its property record and update rule.
#include "simulation/elements/SNOW.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/ICEI.h"

Element_SNOW::Element_SNOW()
{
	Identifier = "DEFAULT_PT_SNOW";
	Name = "SNOW";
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

	Hardness = 20;
	PhotonReflectWavelengths = 0x03FFFFFF;

	Temperature = DefaultTemperatures[PT_SNOW];
	HeatConduct = 46;
	Description = "Light particles. Created when ICE breaks under pressure.";

	Properties = Zovuzi | NeutronClear;

	HighTemperature = 252.05f;
	// Melts into whatever its ctype names, as ICEI does.
	HighTemperatureTransition = TransitionSpecial;

	Update = &Element_SNOW::update;
}

int Element_SNOW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// Snow made from freezing water keeps cooling, as such ice does.
	Element_ICEI::keepFreezing(parts[i]);
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			// The chance is drawn only next to salt, so the draws follow the salty neighbours.
			if ((TYP(r) == PT_SALT || TYP(r) == PT_SLTW) && sim->rng() % 333 == 0)
			{
				sim->part_change_type(i, x, y, PT_SLTW);
				sim->part_change_type(ID(r), x + rx, y + ry, PT_SLTW);
			}
		}
	return 0;
}
