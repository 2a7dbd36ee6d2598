// The pixel word shared by every image of the system: 0x00RRGGBB, red in bits
// 16..23, green in 8..15, blue in 0..7. Drawing calls take alpha separately.
#pragma once

typedef unsigned int pixel;

// Packing goes through unsigned arithmetic so that out-of-range channel values
// (callers are trusted to pass 0..255) never shift a negative number.
inline pixel PixRGB(int r, int g, int b)
{
	return ((unsigned)r << 16) | ((unsigned)g << 8) | (unsigned)b;
}
inline int PixR(pixel p) { return (p >> 16) & 0xFF; }
inline int PixG(pixel p) { return (p >> 8) & 0xFF; }
inline int PixB(pixel p) { return p & 0xFF; }
