/*
 * Builds both ramps from local stop arrays, which must be writable because GenerateGradient sorts
 * them into ascending position in place.
 */
#include "graphics/Gradients.h"

#include "graphics/Graphics.h"

namespace Gradients
{
unsigned char *MakeFlameGradient()
{
	pixel colours[] = {0xAF9F0F, 0xDFBF6F, 0x60300F, 0x000000};
	float positions[] = {1.0f, 0.9f, 0.5f, 0.0f};
	return Graphics::GenerateGradient(colours, positions, 4, FlameEntries);
}

unsigned char *MakePlasmaGradient()
{
	// The two equal top stops keep the colour level from entry 180 (180 / 200 = 0.9) upwards.
	pixel colours[] = {0xAFFFFF, 0xAFFFFF, 0x301060, 0x301040, 0x000000};
	float positions[] = {1.0f, 0.9f, 0.5f, 0.25f, 0.0f};
	return Graphics::GenerateGradient(colours, positions, 5, PlasmaEntries);
}
}
