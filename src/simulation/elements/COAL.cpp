// COAL, element 59: its property record, update rule and graphics rule.
#include "simulation/elements/COAL.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_COAL::Element_COAL()
{
	Identifier = "DEFAULT_PT_COAL";
	Name = "COAL";
	Colour = 0x222222;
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
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x00000000;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_COAL];
	HeatConduct = 200;
	Description = "Coal, Burns very slowly. Gets red when hot.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_COAL::update;
	Graphics = &Element_COAL::graphics;
}

// Shared by COAL and BCOL. life: the burn countdown, burning below 100; tmp (COAL only): the
// crumbling countdown, started by pressure; tmp2: the highest temperature reached, for drawing.
int Element_COAL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	if (parts[i].life <= 0)
	{
		sim->create_part(i, x, y, PT_FIRE);
		return 1;
	}
	if (parts[i].life < 100)
	{
		parts[i].life--;
		// Two statements: the x offset is drawn first.
		int fx = x + sim->rng() % 3 - 1;
		int fy = y + sim->rng() % 3 - 1;
		sim->create_part(-1, fx, fy, PT_FIRE);
	}
	if (parts[i].type == PT_COAL)
	{
		if (sim->pressure[y / CellSize][x / CellSize] > 4.3f && parts[i].tmp > 40)
			parts[i].tmp = 39;
		else if (parts[i].tmp < 40 && parts[i].tmp > 0)
			parts[i].tmp--;
		else if (parts[i].tmp <= 0)
		{
			sim->create_part(i, x, y, PT_BCOL);
			return 1;
		}
	}
	if (parts[i].temp > parts[i].tmp2)
		parts[i].tmp2 = SaturatingInt(parts[i].temp);
	return 0;
}

// Grey that brightens with the hottest temperature the coal has seen, and a red glow while it is
// hot now.
int Element_COAL::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)pixel_mode; (void)cola;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	double shade = (cpart->tmp2 - 295.15) / 3 + *colr;
	int grey = shade > 170 ? 170 : (int)shade;
	if (grey < *colg)
		grey = *colg;
	*colr = *colg = *colb = grey;
	if (cpart->temp > 395.15f)
	{
		double angle = cpart->temp > 595.15f ? 1.2566 : (int)(cpart->temp - 395.15f) * 0.006283;
		// Each sum is truncated as a whole, so a negative term lowers the channel by its
		// rounded-towards-zero total, not by its own truncation.
		*colr = (int)(*colr + 226 * std::sin(angle));
		*colg = (int)(*colg + 34 * std::sin(4.55 * angle + 3.14));
		*colb = (int)(*colb + 64 * std::sin(2.22 * angle + 3.14));
	}
	return 0;
}
