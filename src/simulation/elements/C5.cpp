// C5, element 130: its property record, update rule and graphics rule.
#include "simulation/elements/C5.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_C5::Element_C5()
{
	Identifier = "DEFAULT_PT_C5";
	Name = "C-5";
	Colour = 0x2050E0;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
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
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_C5];
	HeatConduct = 88;
	Description = "Cold explosive, set off by anything cold.";

	Properties = Solid | NeutronPierced | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_C5::update;
	Graphics = &Element_C5::graphics;
}

namespace
{
// The signed halves of a packed pair, as the movement code stores a held photon's velocity
// and position offset: low half x * 255, high half y * 255.
float LowHalf(int packed)
{
	return (float)(int16_t)((uint32_t)packed & 0xFFFF) / 255.0f;
}

float HighHalf(int packed)
{
	return (float)(int16_t)(((uint32_t)packed >> 16) & 0xFFFF) / 255.0f;
}
}

int Element_C5::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r || TYP(r) == PT_C5)
				continue;
			int rt = TYP(r), n = ID(r);
			// Anything cold that conducts heat sets it off (an HSWC only while powered), and so
			// does a cold flame at any temperature.
			bool cold = parts[n].temp < 100.0f && sim->elements[rt].HeatConduct &&
				(rt != PT_HSWC || parts[n].life == 10);
			if ((cold || rt == PT_HFLM) && sim->rng() % 6 == 0)
			{
				sim->part_change_type(i, x, y, PT_HFLM);
				parts[i].temp = 0.0f;
				parts[n].temp = 0.0f;
				parts[i].life = sim->rng() % 150 + 50;
				sim->pressure[y / CellSize][x / CellSize] += 1.5f;
			}
		}

	if (parts[i].ctype && parts[i].life == 0)
	{
		int p = sim->create_part(-3, x, y, PT_PHOT);
		if (p != -1)
		{
			parts[p].ctype = parts[i].ctype;
			parts[p].x += LowHalf(parts[i].tmp2);
			parts[p].y += HighHalf(parts[i].tmp2);
			parts[p].vx = LowHalf(parts[i].tmp);
			parts[p].vy = HighHalf(parts[i].tmp);
			parts[p].temp = parts[i].temp;
			// The stored offset keeps the photon in this pixel only as the movement code packs
			// it; one from a save or the property tool (up to 128 pixels) moves the photon's
			// map entry along with it.
			int px = (int)(parts[p].x + 0.5f), py = (int)(parts[p].y + 0.5f);
			if (px != x || py != y)
			{
				if (sim->photons[y][x] == PMAP(p, PT_PHOT))
					sim->photons[y][x] = 0;
				if (px >= 0 && px < FieldWidth && py >= 0 && py < FieldHeight)
					sim->photons[py][px] = PMAP(p, PT_PHOT);
			}
		}
		parts[i].ctype = 0;
		parts[i].tmp = 0;
		parts[i].tmp2 = 0;
	}
	return 0;
}

// A C5 holding a photon glows in the photon's colour, counted from its wavelength bands.
int Element_C5::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola;
	uint32_t wavelengths = (uint32_t)cpart->ctype;
	if (!wavelengths)
		return 0;
	int r = 0, g = 0, b = 0;
	for (int bit = 0; bit < 12; bit++)
	{
		r += (wavelengths >> (bit + 18)) & 1;
		g += (wavelengths >> (bit + 9)) & 1;
		b += (wavelengths >> bit) & 1;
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
	*pixel_mode |= PixelMode::Add | PixelMode::NoDecoration | PixelMode::FireAdd;
	return 0;
}
