// THDR, element 48: its property record, update rule and graphics rule.
#include "simulation/elements/THDR.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_THDR::Element_THDR()
{
	Identifier = "DEFAULT_PT_THDR";
	Name = "THDR";
	Colour = 0xFFFFA0;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 1.0f;
	Loss = 0.3f;
	Collision = -0.99f;
	Gravity = 0.6f;
	Diffusion = 0.62f;
	Falldown = 0;
	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_THDR];
	HeatConduct = 1;
	Description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals.";
	Properties = Zovuzi;

	Update = &Element_THDR::update;
	Graphics = &Element_THDR::graphics;
}

// A bolt survives only among flames, clones, sparks, diamond and other bolts; anything else it
// touches ends it with a blast of pressure, and every idle conductor in reach takes the current.
int Element_THDR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	bool kill = false;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r), n = ID(r);
			if ((sim->elements[rt].Properties & Conductor) && parts[n].life == 0 && rt != PT_WATR &&
			    rt != PT_SLTW && parts[n].ctype != PT_SPRK)
			{
				parts[n].ctype = rt;
				sim->part_change_type(n, x + rx, y + ry, PT_SPRK);
				parts[n].life = 4;
				kill = true;
			}
			else if (rt != PT_FIRE && rt != PT_CLNE && rt != PT_SPRK && rt != PT_DMND && rt != PT_THDR)
			{
				sim->pressure[y / CellSize][x / CellSize] += 100.0f;
				if (sim->legacyEnable && sim->rng() % 200 == 0)
				{
					parts[i].life = sim->rng() % 50 + 120;
					sim->part_change_type(i, x, y, PT_FIRE);
				}
				else
					kill = true;
			}
		}
	if (kill)
	{
		sim->kill_part(i);
		return 1;
	}
	return 0;
}

int Element_THDR::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	*firea = 160;
	*firer = 144;
	*fireg = 192;
	*fireb = 255;
	*pixel_mode |= PixelMode::FireAdd;
	return 1;
}
