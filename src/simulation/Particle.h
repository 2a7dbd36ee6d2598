// The particle record: one slot of the world's particle array.
#pragma once

#include <cstdint>
#include <vector>

#include "simulation/StructProperty.h"

// Flag bits of Particle::flags.
constexpr uint32_t FLAG_STAGNANT = 0x1;   // last move failed: next move is shorter / whole-pixel
constexpr uint32_t FLAG_SKIPMOVE = 0x2;   // created ahead of the pass: skip the next move
constexpr uint32_t FLAG_WATEREQUAL = 0x4; // visited by the current water-equalisation walk
constexpr uint32_t FLAG_MOVABLE = 0x8;    // from old saves: a sponge that keeps its velocity

// 14 fields, 56 bytes; saves, snapshots and the property tool rely on this order.
struct Particle
{
	int type;      // element id, 0 for a free slot
	int life;      // element counter; in a free slot, the next free slot or -1
	int ctype;     // element id or wavelength mask, by element
	float x, y;    // position in pixels
	float vx, vy;  // velocity in pixels per step
	float temp;    // kelvin
	float pavg[2];
	uint32_t flags;
	int tmp;
	int tmp2;
	uint32_t dcolour;  // decoration 0xAARRGGBB, alpha 0 = none

	// The editable fields by name, built afresh on each call.
	static std::vector<StructProperty> GetProperties();
};

static_assert(sizeof(Particle) == 56, "the particle record is 14 four-byte fields");
