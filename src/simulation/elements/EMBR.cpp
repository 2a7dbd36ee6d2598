// EMBR, element 147: its property record, update rule and graphics rule.
#include "simulation/elements/EMBR.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Describes a short-lived spark that goes out on contact and whose look depends on its own fields.
// The update rule checks the eight touching pixels and kills the spark at the first matter that
// puts it out. The graphics rule works in a fixed order: base colour from ctype or tmp, then
// decoration, then the copy into the fire glow, and last the drawing mode from tmp.
Element_EMBR::Element_EMBR()
{
	Identifier = "DEFAULT_PT_EMBR";
	Name = "EMBR";
	Colour = 0xFFF288;
	MenuVisible = 0;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.001f;
	AirLoss = 0.99f;
	Loss = 0.9f;
	Collision = 0.0f;
	Gravity = 0.07f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_EMBR];
	HeatConduct = 29;
	Description = "Sparks. Formed by explosions.";

	Properties = Zovuzi | LifeCountdown | DiesAtZeroLife | EmberSafe;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_EMBR::update;
	Graphics = &Element_EMBR::graphics;
}

int Element_EMBR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)parts;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			uint32_t properties = sim->elements[TYP(r)].Properties;
			// EMBR itself carries EmberSafe, so sparks flying together do not put each other out.
			// Types with none of the three state bits are ignored too.
			if ((properties & (Zovuzi | Liquid | Solid)) && !(properties & EmberSafe))
			{
				sim->kill_part(i);
				return 1;
			}
		}
	return 0;
}

int Element_EMBR::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx;
	(void)ny;
	// The low 24 bits of ctype hold a colour as 0xRRGGBB, and zero means none is set. The test
	// also ensures that the brightest channel is at least 1, so the division below never meets
	// zero.
	if (cpart->ctype & 0xFFFFFF)
	{
		*colr = (cpart->ctype >> 16) & 0xFF;
		*colg = (cpart->ctype >> 8) & 0xFF;
		*colb = cpart->ctype & 0xFF;
		// Dim firework colours are lifted so that the brightest channel is 60 and the spark stays visible.
		int brightest = std::max(*colr, std::max(*colg, *colb));
		if (brightest < 60)
		{
			// A colour of 30, 10, 0 gets scale 2 and becomes 60, 20, 0, which keeps the hue.
			float scale = 60.0f / brightest;
			*colr = (int)(*colr * scale);
			*colg = (int)(*colg * scale);
			*colb = (int)(*colb * scale);
		}
	}
	else if (cpart->tmp != 0)
	{
		*colr = *colg = *colb = 255;
	}

	// The decoration is blended in here, before the colour is copied into the fire glow, so
	// decorated sparks glow in their decoration colour too.
	if (ren->decorationsEnabled && cpart->dcolour)
	{
		// The top byte is the opacity. At 128, a decoration channel of 200 over 100 gives (25600 +
		// 12700) >> 8 = 149.
		int a = (cpart->dcolour >> 24) & 0xFF;
		*colr = (int)((((cpart->dcolour >> 16) & 0xFF) * a + *colr * (255 - a)) >> 8);
		*colg = (int)((((cpart->dcolour >> 8) & 0xFF) * a + *colg * (255 - a)) >> 8);
		*colb = (int)(((cpart->dcolour & 0xFF) * a + *colb * (255 - a)) >> 8);
	}
	*firer = *colr;
	*fireg = *colg;
	*fireb = *colb;

	// The tmp value picks the look: 2 is a flash, 1 a firework spark, and other values a plain
	// spark. Each branch replaces pixel_mode instead of adding to it.
	if (cpart->tmp == 2)
	{
		*pixel_mode = PixelMode::Flat | PixelMode::FireAdd;
		*firea = 255;
	}
	else if (cpart->tmp == 1)
	{
		*pixel_mode = PixelMode::Glow | PixelMode::Blend | PixelMode::FireAdd;
		// The renderer clamps these into 0..255.
		*firea = 4 * HookField(cpart->life) - 60;
		*cola = 4 * HookField(cpart->life) + 60;
	}
	else
	{
		*pixel_mode = PixelMode::Spark | PixelMode::Add;
		// The limit keeps four times the life within a byte, as 63 gives 252; with a longer life
		// cola stays as the caller set it.
		if (cpart->life < 64)
			*cola = 4 * HookField(cpart->life);
	}
	return 0;
}
