// BIZR, element 103: its property record, update rule and graphics rule.
#include "simulation/elements/BIZR.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_BIZR::Element_BIZR()
{
	Identifier = "DEFAULT_PT_BIZR";
	Name = "BIZR";
	Colour = 0x00FF77;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_BIZR];
	HeatConduct = 29;
	Description = "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";

	Properties = Liquid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = 100.0f;
	LowTemperatureTransition = PT_BIZRG;
	HighTemperature = 400.0f;
	HighTemperatureTransition = PT_BIZRS;

	Update = &Element_BIZR::update;
	Graphics = &Element_BIZR::graphics;
}

// Shared by BIZR, BIZRG and BIZRS: each step blends 5% of the particle's own decoration colour
// into every other particle within two pixels.
int Element_BIZR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)sim;
	uint32_t own = parts[i].dcolour;
	if (!own)
		return 0;
	const float keep = 0.95f;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (rt == PT_BIZR || rt == PT_BIZRG || rt == PT_BIZRS)
				continue;
			uint32_t other = parts[ID(r)].dcolour;
			uint32_t blended = 0;
			for (int shift = 0; shift < 32; shift += 8)
			{
				uint32_t theirs = (other >> shift) & 0xFF;
				uint32_t ours = (own >> shift) & 0xFF;
				// 1 - keep is the float 0.050000012, which the blend weights by.
				uint32_t channel = (uint32_t)(theirs * keep + ours * (1.0f - keep));
				blended |= channel << shift;
			}
			parts[ID(r)].dcolour = blended;
		}
	return 0;
}

// ctype is a 30-bit wavelength mask: its red, green and blue bands are counted and scaled so that
// a full mask is bright. A moving particle glows in proportion to its speed.
int Element_BIZR::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola;
	if (cpart->ctype & 0x3FFFFFFF)
	{
		int r = 0, g = 0, b = 0;
		for (int bit = 0; bit < 12; bit++)
		{
			r += (cpart->ctype >> (bit + 18)) & 1;
			g += (cpart->ctype >> (bit + 9)) & 1;
			b += (cpart->ctype >> bit) & 1;
		}
		int scale = 624 / (r + g + b + 1);
		*colr = r * scale;
		*colg = g * scale;
		*colb = b * scale;
	}
	float speed = std::fabs(cpart->vx) + std::fabs(cpart->vy);
	if (speed > 0)
	{
		*firea = 255;
		*firer = HookColour(speed / 5 * *colr);
		*fireg = HookColour(speed / 5 * *colg);
		*fireb = HookColour(speed / 5 * *colb);
		*pixel_mode |= PixelMode::FireAdd | PixelMode::Blur;
	}
	else
		*pixel_mode |= PixelMode::Blur;
	return 0;
}
