// PHOT, element 31: its property record, update rule and graphics rule.
#include "simulation/elements/PHOT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/FIRE.h"

Element_PHOT::Element_PHOT()
{
	Identifier = "DEFAULT_PT_PHOT";
	Name = "PHOT";
	Colour = 0xFFFFFF;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Collision = -0.99f;

	Hardness = 0;

	Weight = -1;
	Temperature = DefaultTemperatures[PT_PHOT];
	HeatConduct = 251;
	Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. Ignites flammable materials.";

	Properties = Energy | LifeCountdown | DiesWhenCountdownEnds;

	Update = &Element_PHOT::update;
	Graphics = &Element_PHOT::graphics;
}

int Element_PHOT::update(UPDATE_FUNC_ARGS)
{
	if (!(parts[i].ctype & 0x3FFFFFFF))
	{
		// Light with no wavelength left is no light.
		sim->kill_part(i);
		return 1;
	}
	if (parts[i].temp > 506.0f)
	{
		int burn = sim->rng() % 10;
		if (burn == 0)
			Element_FIRE::update(UPDATE_FUNC_SUBCALL_ARGS);
	}

	// No bounds tests: a particle never stands within the four-pixel border.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (rt == PT_ISOZ || rt == PT_ISZS)
			{
				int release = sim->rng() % 400;
				if (release == 0)
				{
					int n = ID(r);
					parts[i].vx = (float)(parts[i].vx * 0.90);
					parts[i].vy = (float)(parts[i].vy * 0.90);
					sim->create_part(n, x + rx, y + ry, PT_PHOT);
					// The released photon leaves in any direction; the solid form sends it faster.
					int degrees = sim->rng() % 360;
					float angle = degrees * 3.14159f / 180.0f;
					int boost = sim->rng() % (rt == PT_ISOZ ? 128 : 228);
					float speed = (boost + 128) / 127.0f;
					parts[n].vx = speed * cosf(angle);
					parts[n].vy = speed * sinf(angle);
					sim->pressure[y / CellSize][x / CellSize] -= 15.0f;
				}
			}
			else if ((rt == PT_QRTZ || rt == PT_PQRT) && !rx && !ry)
			{
				// Quartz scatters the light it holds; white light leaves as a narrow band.
				int degrees = sim->rng() % 360;
				float angle = degrees * 3.14159f / 180.0f;
				parts[i].vx = 3.0f * cosf(angle);
				parts[i].vy = 3.0f * sinf(angle);
				if (parts[i].ctype == 0x3FFFFFFF)
				{
					int band = sim->rng() % 26;
					parts[i].ctype = 0x1F << band;
				}
				if (parts[i].life)
					parts[i].life++;
			}
			else if (rt == PT_BGLA && !rx && !ry)
			{
				// Broken glass bends the path a little.
				int turn = sim->rng() % 101;
				float a = (turn - 50) * 0.001f;
				float ca = cosf(a), sa = sinf(a);
				float vx = parts[i].vx, vy = parts[i].vy;
				parts[i].vx = vx * ca + vy * sa;
				parts[i].vy = vy * ca - vx * sa;
			}
			else if (rt == PT_FILT && parts[ID(r)].tmp == 9)
			{
				// A random-mode filter also jitters the light's direction.
				int jitterX = sim->rng() % 1000;
				parts[i].vx += (jitterX - 500) / 1000.0f;
				int jitterY = sim->rng() % 1000;
				parts[i].vy += (jitterY - 500) / 1000.0f;
			}
		}
	return 0;
}

int Element_PHOT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola;
	// Red, green and blue each count twelve of the thirty wavelength bits (the bands overlap).
	const unsigned w = (unsigned)cpart->ctype;
	int r = 0, g = 0, b = 0;
	for (int k = 0; k < 12; k++)
	{
		r += (w >> (k + 18)) & 1;
		g += (w >> (k + 9)) & 1;
		b += (w >> k) & 1;
	}
	int f = 624 / (r + g + b + 1);
	*colr = r * f;
	*colg = g * f;
	*colb = b * f;
	*firea = 100;
	*firer = *colr;
	*fireg = *colg;
	*fireb = *colb;
	*pixel_mode &= ~PixelMode::Flat;
	*pixel_mode |= PixelMode::Add | PixelMode::FireAdd | PixelMode::NoDecoration;
	// Photons from old saves keep the decoration colour they were drawn with.
	if (cpart->flags & 0x8)
		*pixel_mode &= ~PixelMode::NoDecoration;
	return 0;
}
