// World geometry and limits shared by every part of the simulation, the save format and the
// renderer: the field and cell sizes, the particle map entry, the live area, the pixel a position
// falls in, and the temperature and air limits.
#pragma once

#include <cstdint>

#include "common/Numeric.h"

constexpr int FieldWidth = 612;   // pixels per row of the field
constexpr int FieldHeight = 384;  // pixel rows of the field
constexpr int CellSize = 4;       // edge of a square air/wall cell in pixels
constexpr int CellColumns = FieldWidth / CellSize;  // 153
constexpr int CellRows = FieldHeight / CellSize;    // 96
constexpr int ParticleCapacity = FieldWidth * FieldHeight;  // 235008, one slot per pixel
constexpr int ElementSlots = 512;  // every table indexed by element id; ids fit in 9 bits

// Particle map entries hold (index << 9) | type.
constexpr int PmapBits = 9;
constexpr int PmapMask = 0x1FF;
inline constexpr int TYP(int r) { return r & PmapMask; }
inline constexpr int ID(int r) { return r >> PmapBits; }
// ID of an entry read from a particle map, which is never negative, as an unsigned index: the
// same slot, and one instruction less where the hot loops index the particle array with it.
inline constexpr unsigned EntrySlot(int r) { return (unsigned)r >> PmapBits; }
inline constexpr int PMAP(int i, int t) { return (i << PmapBits) | t; }

// A particle whose pixel leaves x 4..607, y 4..379 is killed; the outer four pixels are the border.
constexpr int LiveAreaMin = 4;
constexpr int LiveAreaMaxX = FieldWidth - LiveAreaMin - 1;   // 607
constexpr int LiveAreaMaxY = FieldHeight - LiveAreaMin - 1;  // 379

// Whether pixel (x, y) lies in the field.
inline constexpr bool InField(int x, int y)
{
	return (unsigned)x < (unsigned)FieldWidth && (unsigned)y < (unsigned)FieldHeight;
}

// Whether pixel (x, y) lies in the live area, where particles may stay.
inline constexpr bool InLiveArea(int x, int y)
{
	return x >= LiveAreaMin && x <= LiveAreaMaxX && y >= LiveAreaMin && y <= LiveAreaMaxY;
}

// The pixel a particle's position falls in (common/Numeric.h's PixelCoordinate).
inline int RoundPixel(float v)
{
	return PixelCoordinate(v);
}

// Particle temperatures are held within 0..9999 K.
constexpr float MinTemperature = 0.0f;
constexpr float MaxTemperature = 9999.0f;
// Air pressure and air velocity are held within -256..256.
constexpr float MaxAir = 256.0f;

static_assert(CellColumns * CellSize == FieldWidth && CellRows * CellSize == FieldHeight,
              "the field must be a whole number of cells");
