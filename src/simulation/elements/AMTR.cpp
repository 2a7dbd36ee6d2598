// AMTR, element 72: its property record, update rule and graphics rule.
#include "simulation/elements/AMTR.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_AMTR::Element_AMTR()
{
	Identifier = "DEFAULT_PT_AMTR";
	Name = "AMTR";
	Colour = 0x808080;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 1.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_AMTR];
	HeatConduct = 70;
	Description = "Anti-Matter, destroys a majority of particles.";

	Properties = Gas;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_AMTR::update;
	Graphics = &Element_AMTR::graphics;
}

int Element_AMTR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	// No bounds tests: a particle never stands within the four-pixel border.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (rt == PT_VOID || rt == PT_DMND || rt == PT_BHOL || rt == PT_AMTR || rt == PT_PCLN ||
			    rt == PT_PRTI || rt == PT_PRTO || rt == PT_NBHL || rt == PT_CLNE)
				continue;
			// life counts the contacts; the fourth one ends the antimatter and spares its target.
			parts[i].life = SaturatingAdd(parts[i].life, 1);
			if (parts[i].life >= 4)
			{
				sim->kill_part(i);
				return 1;
			}
			int roll = sim->rng() % 10;
			if (roll == 0)
				sim->create_part(ID(r), x + rx, y + ry, PT_PHOT);
			else
				sim->kill_part(ID(r));
			sim->pressure[y / CellSize][x / CellSize] -= 2.0f;
		}
	return 0;
}

int Element_AMTR::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)pixel_mode; (void)cola; (void)colr; (void)colg;
	(void)colb; (void)firea; (void)firer; (void)fireg; (void)fireb;
	// The plain colour, without the cloud every other gas gets.
	return 1;
}
