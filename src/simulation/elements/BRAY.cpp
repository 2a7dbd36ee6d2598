// BRAY, element 127: its property record and graphics rule.
#include "simulation/elements/BRAY.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <climits>
#include <cstdint>

// Records a motionless, short-lived dot and chooses how it is drawn. The graphics rule first takes
// opacity from tmp and life, so most dots fade as life counts down, then replaces the colour of
// ray and crossing points with one worked out from the wavelength bits in ctype. The two helpers
// count bits and cap the opacity.
Element_BRAY::Element_BRAY()
{
	Identifier = "DEFAULT_PT_BRAY";
	Name = "BRAY";
	Colour = 0xFFFFFF;
	MenuVisible = 0;
	MenuSection = SC_ELEC;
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
	Temperature = DefaultTemperatures[PT_BRAY];
	HeatConduct = 251;
	Description = "Ray Point. Rays create points when they collide.";

	Properties = Solid | LifeCountdown | DiesAtZeroLife;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Graphics = &Element_BRAY::graphics;
}

namespace
{
int SetBits(uint32_t v)
{
	int n = 0;
	// Each pass clears the lowest set bit, so the loop runs once per set bit: 12 becomes 8, then
	// 0, giving 2. Zero gives 0.
	for (; v; v &= v - 1)
		n++;
	return n;
}

// Alpha from a life scaled by factor, capped at 255; large lives never overflow.
int Fade(int life, long long factor)
{
	// Life is widened before multiplying; a life of 30000000 times 100 would not fit in an int.
	long long a = (long long)life * factor;
	return a > 255 ? 255 : (int)(a < INT_MIN ? INT_MIN : a);
}
}

int Element_BRAY::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	switch (cpart->tmp)
	{
	// Opaque from life 3 up, since 2 gives 200 and 3 gives 300, capped. This kind keeps its fixed
	// orange because the wavelength step below skips it.
	case 2:  // erasing point
		*colr = 255;
		*colg = 150;
		*colb = 50;
		*cola = Fade(cpart->life, 100);
		break;
	// Fades slowest: full opacity lasts down to life 1020, and a life below 4 gives 0.
	case 1:  // crossing point
		*cola = cpart->life / 4 > 255 ? 255 : cpart->life / 4;
		break;
	// Life 37 gives 259, capped to 255; life 36 gives 252, where the fade begins.
	case 0:  // ray point
		*cola = Fade(cpart->life, 7);
		break;
	default:
		*cola = 255;
		break;
	}
	if ((cpart->tmp == 0 || cpart->tmp == 1) && (cpart->ctype & 0x3FFFFFFF))
	{
		// The ray's colour: the share of red, green and blue wavelengths it carries.
		uint32_t wl = (uint32_t)cpart->ctype;
		// The three 12-bit windows overlap by three bits, so bits 18 to 20 count as red and green,
		// and bits 9 to 11 as green and blue.
		int r = SetBits((wl >> 18) & 0xFFF);
		int g = SetBits((wl >> 9) & 0xFFF);
		int b = SetBits(wl & 0xFFF);
		// A full mask counts 12 in each band, so the factor is 624 / 37 = 16 and each channel
		// becomes 192. Fewer bits give a larger factor.
		int f = 624 / (r + g + b + 1);
		*colr = r * f;
		*colg = g * f;
		*colb = b * f;
	}
	*pixel_mode = (*pixel_mode & ~0xFFF) | PixelMode::Blend | PixelMode::Glow;
	return 0;
}
