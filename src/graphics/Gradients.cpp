#include "graphics/Gradients.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Builds a ramp of `entries` RGB triples through colour stops (0xRRGGBB) at positions 0..1, the
// stops sorted by position first. Entry k lies at position k / entries, between the nearest stops
// below and above it, each channel interpolated and truncated.
unsigned char *BuildRamp(unsigned *colours, float *positions, int stops, int entries)
{
	if (stops < 2 || entries < 1)
		return nullptr;
	auto *ramp = static_cast<unsigned char *>(malloc((size_t)entries * 3));
	if (!ramp)
		return nullptr;

	// Insertion sort keeps stops of equal position in the caller's order.
	for (int a = 1; a < stops; a++)
		for (int b = a; b > 0 && positions[b - 1] > positions[b]; b--)
		{
			float p = positions[b];
			positions[b] = positions[b - 1];
			positions[b - 1] = p;
			unsigned c = colours[b];
			colours[b] = colours[b - 1];
			colours[b - 1] = c;
		}

	int lower = 0, upper = 1;
	for (int k = 0; k < entries; k++)
	{
		float position = (float)k / (float)entries;
		while (position > positions[upper] && upper + 1 < stops)
		{
			lower++;
			upper++;
		}
		float span = positions[upper] - positions[lower];
		float d = span != 0.0f ? (position - positions[lower]) / span : 0.0f;
		if (d > 1.0f)
			d = 1.0f;
		if (d < 0.0f)
			d = 0.0f;
		for (int c = 0; c < 3; c++)
		{
			int shift = 16 - 8 * c;
			float from = (float)((colours[lower] >> shift) & 0xFF);
			float to = (float)((colours[upper] >> shift) & 0xFF);
			ramp[3 * k + c] = (unsigned char)((1.0f - d) * from + d * to);
		}
	}
	return ramp;
}
}

namespace Gradients
{
unsigned char *MakeFlameGradient()
{
	unsigned colours[] = {0xAF9F0F, 0xDFBF6F, 0x60300F, 0x000000};
	float positions[] = {1.0f, 0.9f, 0.5f, 0.0f};
	return BuildRamp(colours, positions, 4, FlameEntries);
}

unsigned char *MakePlasmaGradient()
{
	unsigned colours[] = {0xAFFFFF, 0xAFFFFF, 0x301060, 0x301040, 0x000000};
	float positions[] = {1.0f, 0.9f, 0.5f, 0.25f, 0.0f};
	return BuildRamp(colours, positions, 5, PlasmaEntries);
}
}
