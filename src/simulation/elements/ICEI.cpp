// ICEI, element 13: its property record, update rule and helpers.
#include "simulation/elements/ICEI.h"

#include "simulation/ElementCommon.h"

// Sets up a solid that crushes to snow above a pressure of 0.8 and reacts with the pixels touching
// it. Each update first cools ice that carries the FRZW mark, then scans the eight neighbours.
// Salt or salt water can turn both partners into salt water, and FRZZ can become marked ice, which
// then cools itself in turn.
Element_ICEI::Element_ICEI()
{
	Identifier = "DEFAULT_PT_ICEI";
	Name = "ICE";
	Colour = 0xA0C0FF;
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
	HotAir = -0.0003f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_ICEI];
	HeatConduct = 46;
	Description = "Crushes under pressure. Cools down air.";

	Properties = Solid | NeutronClear | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 0.8f;
	HighPressureTransition = PT_SNOW;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 252.05f;
	HighTemperatureTransition = TransitionSpecial;

	Update = &Element_ICEI::update;
}

void Element_ICEI::keepFreezing(Particle &self)
{
	if (self.ctype == PT_FRZW)
		self.temp = restrict_flt(self.temp - 1.0f, MinTemperature, MaxTemperature);
}

// ctype: what melts out of the ice. Ice frozen from freeze water or freeze zovuzi (ctype FRZW)
// keeps cooling by itself.
int Element_ICEI::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	keepFreezing(parts[i]);
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (rt == PT_SALT || rt == PT_SLTW)
			{
				// The limit comes from salt water's own record, so ice at or below its
				// low-temperature point stays ice. The random draw is made only once that test
				// passes.
				if (parts[i].temp > sim->elements[PT_SLTW].LowTemperature && sim->rng() % 200 == 0)
				{
					sim->part_change_type(i, x, y, PT_SLTW);
					sim->part_change_type(ID(r), x + rx, y + ry, PT_SLTW);
					// This particle is no longer ice, so the scan must stop here.
					return 0;
				}
			}
			else if (rt == PT_FRZZ && sim->rng() % 200 == 0)
			{
				sim->part_change_type(ID(r), x + rx, y + ry, PT_ICEI);
				// The mark makes keepFreezing act on the new ice.
				parts[ID(r)].ctype = PT_FRZW;
			}
		}
	return 0;
}
