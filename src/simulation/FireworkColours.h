// The firework colour wheel that both save readers use to turn old fireworks into embers:
// 200 RGB byte triples in five ramps.
#pragma once

constexpr int FireworkColourCount = 200;
extern const unsigned char firw_data[FireworkColourCount * 3];

// Entry `row` of the wheel as 0xRRGGBB.
inline int FireworkColour(int row)
{
	const unsigned char *c = firw_data + row * 3;
	return (c[0] << 16) | (c[1] << 8) | c[2];
}
