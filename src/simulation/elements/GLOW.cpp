// GLOW, element 66: its property record, update rule and graphics rule.
#include "simulation/elements/GLOW.h"

#include <cstdlib>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

namespace
{
// std::abs((int)v), for any v.
int Magnitude(float v)
{
	int n = SaturatingInt(v);
	// The magnitude of INT_MIN does not fit in an int and std::abs of it is undefined, so that one
	// value becomes INT_MAX.
	return n == INT_MIN ? INT_MAX : std::abs(n);
}
}

Element_GLOW::Element_GLOW()
{
	Identifier = "DEFAULT_PT_GLOW";
	Name = "GLOW";
	Colour = 0x445464;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.3f;
	AirDrag = 0.02f;
	AirLoss = 0.98f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.15f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 40;
	Temperature = DefaultTemperatures[PT_GLOW];
	HeatConduct = 44;
	Description = "Glow, Glows under pressure.";

	Properties = Liquid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_GLOW::update;
	Graphics = &Element_GLOW::graphics;
}

int Element_GLOW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			// The draw is made only for water, once per adjacent water pixel, so the odds add up:
			// with eight of them about 2% per call.
			if (TYP(r) == PT_WATR && sim->rng() % 400 == 0)
			{
				// Two particles become one: the glow goes and the water's slot carries on as DEUT.
				// The return must follow at once, as particle i no longer exists and the readings
				// below would be written to a dead slot.
				sim->kill_part(i);
				sim->part_change_type(ID(r), x + rx, y + ry, PT_DEUT);
				parts[ID(r)].life = 10;
				return 1;
			}
		}
	int cx = x / CellSize, cy = y / CellSize;
	// What the graphics show: pressure in ctype, air and particle motion in tmp.
	// The property tool can give the particle (and through its drag the air) any velocity.
	parts[i].ctype = SaturatingInt(sim->pressure[cy][cx] * 16);
	// The signed components are summed before the magnitude is taken, so opposed motion cancels:
	// vx 1 with vy -1 gives 0, while 0.5 with 0.25 gives 48. Each magnitude can reach INT_MAX,
	// hence the saturating sum.
	parts[i].tmp = SaturatingAdd(Magnitude((sim->velocityX[cy][cx] + sim->velocityY[cy][cx]) * 16),
	                             Magnitude((parts[i].vx + parts[i].vy) * 64));
	return 0;
}

// Red comes from temp, green from ctype and blue from tmp, each on a base of 64: pressure 4 is
// stored as 64 and drawn as green 128. The casts to float come before the 64 is added, as a
// saturated int would overflow. The fire channels stop at 2, because 128 / 50 is cut to an int.
int Element_GLOW::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)cola;
	(void)firea;
	*colr = (int)restrict_flt(cpart->temp + 64 - 307.13f, 0.0f, 255.0f);
	*colg = (int)restrict_flt((float)cpart->ctype + 64, 0.0f, 255.0f);
	*colb = (int)restrict_flt((float)cpart->tmp + 64, 0.0f, 255.0f);
	*firer = (int)(restrict_flt(cpart->temp - 307.13f, 0.0f, 128.0f) / 50.0f);
	*fireg = (int)(restrict_flt((float)cpart->ctype, 0.0f, 128.0f) / 50.0f);
	*fireb = (int)(restrict_flt((float)cpart->tmp, 0.0f, 128.0f) / 50.0f);
	*pixel_mode |= PixelMode::FireAdd;
	return 0;
}
