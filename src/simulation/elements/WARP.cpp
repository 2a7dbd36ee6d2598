// WARP, element 96: its property record, update rule and graphics rule.
#include "simulation/elements/WARP.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_WARP::Element_WARP()
{
	Identifier = "DEFAULT_PT_WARP";
	Name = "WARP";
	Colour = 0x101010;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.8f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.7f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 3.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Meltable = 0;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_WARP];
	HeatConduct = 100;
	Description = "Displaces other elements.";

	Properties = Gas | LifeCountdown | DiesAtZeroLife;

	Update = &Element_WARP::update;
	Graphics = &Element_WARP::graphics;
}

int Element_WARP::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	if (parts[i].tmp2 > 2000)
	{
		// Charged warp (from exotic matter) runs hotter than anything else may.
		parts[i].temp = 10000.0f;
		sim->pressure[y / CellSize][x / CellSize] += (float)((unsigned)parts[i].tmp2 / 5000);
		int spark = sim->rng() % 50;
		if (spark == 0)
			sim->create_part(-3, x, y, PT_ELEC);
	}
	// No bounds tests: a particle never stands within the four-pixel border.
	for (int trade = 0; trade < 5; trade++)
	{
		int rx = sim->rng() % 3 - 1;
		int ry = sim->rng() % 3 - 1;
		if (!rx && !ry)
			continue;
		int r = pmap[y + ry][x + rx];
		if (!r)
			continue;
		int rt = TYP(r);
		if (rt == PT_CLNE || rt == PT_DMND || rt == PT_STKM || rt == PT_PCLN || rt == PT_BCLN ||
		    rt == PT_WARP || rt == PT_STKM2)
			continue;
		// Trade places with the neighbour and throw it about a little.
		int n = ID(r);
		parts[i].x = parts[n].x;
		parts[i].y = parts[n].y;
		parts[n].x = (float)x;
		parts[n].y = (float)y;
		int kickX = sim->rng() % 4;
		parts[n].vx = kickX - 1.5f;
		int kickY = sim->rng() % 4;
		parts[n].vy = (float)(kickY - 2);
		parts[i].life = SaturatingAdd(parts[i].life, 4);
		pmap[y][x] = r;
		pmap[y + ry][x + rx] = PMAP(i, parts[i].type);
		break;
	}
	return 0;
}

int Element_WARP::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)firea; (void)firer; (void)fireg; (void)fireb;
	// Nothing of its own: only the effects of the high mode bits remain.
	*cola = 0;
	*colr = 0;
	*colg = 0;
	*colb = 0;
	*pixel_mode &= ~0xFFF;
	return 0;
}
