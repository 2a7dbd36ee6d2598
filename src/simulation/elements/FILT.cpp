// FILT, element 125: its property record, graphics rule and helpers.
#include "simulation/elements/FILT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <cstdint>

Element_FILT::Element_FILT()
{
	Identifier = "DEFAULT_PT_FILT";
	Name = "FILT";
	Colour = 0x000056;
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
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_FILT];
	HeatConduct = 251;
	Description = "Filter for photons, changes the color.";

	Properties = Solid | LifeCountdown | NoAirHeat;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Graphics = &Element_FILT::graphics;
}

namespace
{
constexpr uint32_t WhiteLight = 0x3FFFFFFF;  // all 30 wavelength bits

// How far modes 4 and 5 shift, at least 1: a warmer filter shifts further.
int ShiftAmount(const Particle *cpart)
{
	float shift = (cpart->temp - 273.0f) * 0.025f;
	// Tested in float so that a wild temperature never reaches an undefined conversion.
	if (!(shift >= 1.0f))
		return 1;
	if (shift >= 30.0f)
		return 30;
	return (int)shift;
}

uint32_t LowestSetBit(uint32_t v)
{
	return v & (~v + 1u);
}
}

int Element_FILT::getWavelengths(Particle *cpart)
{
	if (cpart->ctype & WhiteLight)
		return cpart->ctype;
	// A five-bit band that moves from the blue end at 273 K to the red end at 1273 K.
	float band = (cpart->temp - 273.0f) * 0.025f;
	int k;
	if (!(band >= 0.0f))
		k = 0;
	else if (band >= 25.0f)
		k = 25;
	else
		k = (int)band;
	return (int)(0x1Fu << k);
}

int Element_FILT::interactWavelengths(RandomGenerator &rng, Particle *cpart, int origWl)
{
	// Unsigned throughout: shifts and products wrap instead of being undefined, and a shift
	// that would push every bit out gives no light at all.
	uint32_t filtWl = (uint32_t)getWavelengths(cpart);
	uint32_t wl = (uint32_t)origWl;
	switch (cpart->tmp)
	{
	case 1:  // pass only the filter's colours
		return (int)(filtWl & wl);
	case 2:  // add the filter's colours
		return (int)(filtWl | wl);
	case 3:  // take the filter's colours away
		return (int)(wl & ~filtWl);
	case 4:  // shift towards red
	{
		int shift = ShiftAmount(cpart);
		return shift >= 30 ? 0 : (int)((wl << shift) & WhiteLight);
	}
	case 5:  // shift towards blue
	{
		int shift = ShiftAmount(cpart);
		return shift >= 30 ? 0 : (int)((wl >> shift) & WhiteLight);
	}
	case 6:  // let the light through unchanged
		return origWl;
	case 7:
		return (int)(filtWl ^ wl);
	case 8:  // the complementary colours
		return (int)(~wl & WhiteLight);
	case 9:  // scatter: each low byte moves by -2..+2, deliberately not masked afterwards
	{
		uint32_t r1 = rng() % 5;
		uint32_t r2 = rng() % 5;
		uint32_t r3 = rng() % 5;
		uint32_t result = (r1 + (wl & 0xFF) - 2u) | (wl & 0xFF000000u) | ((wl & 0xFF00u) + r2 * 256u - 512u) |
		                  ((wl & 0xFF0000u) + (r3 << 16) - 0x20000u);
		return (int)result;
	}
	case 10:
		return (int)((wl * LowestSetBit(filtWl)) & WhiteLight);
	case 11:
	{
		// The filter's set always holds a wavelength bit, so the divisor is 1..2^29.
		int divisor = (int)LowestSetBit(filtWl & WhiteLight);
		return (int)((uint32_t)(origWl / divisor) & WhiteLight);
	}
	default:  // mode 0 and anything unknown: the light takes the filter's colour
		return (int)filtWl;
	}
}

int Element_FILT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)firea; (void)firer; (void)fireg; (void)fireb;
	uint32_t wl = (uint32_t)getWavelengths(cpart);
	int red = 0, green = 0, blue = 0;
	// Twelve bits per channel, overlapping: red 18..29, green 9..20, blue 0..11.
	for (int bit = 0; bit < 12; bit++)
	{
		red += (wl >> (bit + 18)) & 1;
		green += (wl >> (bit + 9)) & 1;
		blue += (wl >> bit) & 1;
	}
	int scale = 624 / (red + green + blue + 1);
	*colr = red * scale;
	*colg = green * scale;
	*colb = blue * scale;
	// A filter that a ray has just passed is drawn more opaque for a few frames.
	if (cpart->life > 0 && cpart->life <= 4)
		*cola = 127 + 30 * cpart->life;
	else
		*cola = 127;
	*pixel_mode &= ~0xFFF;
	*pixel_mode |= PixelMode::Blend;
	return 0;
}
