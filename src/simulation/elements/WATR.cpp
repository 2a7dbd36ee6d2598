#include "simulation/elements/WATR.h"

#include "simulation/ElementCommon.h"
#include "simulation/NeighbourTypes.h"

Element_WATR::Element_WATR()
{
	Identifier = "DEFAULT_PT_WATR";
	Name = "WATR";
	Colour = 0x2030D0;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Hardness = 20;

	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Description = "Water. Conducts electricity, freezes, and extinguishes fires.";

	Properties = Liquid | Conductor | NeutronClear | LifeCountdown;

	LowTemperature = 273.15f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_WTRV;

	Update = &Element_WATR::update;
}

int Element_WATR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// Most water touches nothing it reacts with.
	if (!NeighbourTypeSet<PT_FIRE, PT_SALT, PT_SLTW, PT_RBDM, PT_LRBD>::AnyAround(pmap, x, y))
		return 0;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int n = ID(r);
			switch (TYP(r))
			{
			case PT_FIRE:
				// The flame water itself makes of rubidium (ctype WATR) is left burning.
				if (parts[n].ctype == PT_WATR)
					break;
				sim->kill_part(n);
				if (rand() % 30 == 0)
				{
					sim->kill_part(i);
					return 1;
				}
				break;
			case PT_SALT:
				if (rand() % 50 == 0)
				{
					sim->part_change_type(i, x, y, PT_SLTW);
					if (rand() % 3 == 0)
						sim->part_change_type(n, x + rx, y + ry, PT_SLTW);
				}
				break;
			case PT_SLTW:
				if (rand() % 2000 == 0)
					sim->part_change_type(i, x, y, PT_SLTW);
				break;
			case PT_RBDM:
			case PT_LRBD:
				if ((sim->legacyEnable || parts[i].temp > 285.15f) && rand() % 100 == 0)
				{
					sim->part_change_type(i, x, y, PT_FIRE);
					parts[i].life = 4;
					parts[i].ctype = PT_WATR;
				}
				break;
			default:
				break;
			}
		}
	return 0;
}
