// The state of one stick figure (STKM, STKM2 or a FIGH), kept by the world outside the particle.
#pragma once

#include <cstdint>

struct playerst
{
	uint8_t command;      // 0x01 left, 0x02 right, 0x04 up (jump or jet), 0x08 down (emit)
	uint8_t lastCommand;  // its 0x01 and 0x02 bits give the facing direction
	int element;          // element carried and emitted; 256 means air
	float legs[16];       // knee 1, foot 1, knee 2, foot 2: each current x, y, previous x, y
	float legAccel[8];    // x, y acceleration of the same four points for the next step
	uint8_t spawned;      // 1 while the figure exists or is held in a portal
	int framesSinceEmit;
	uint8_t jetMode;      // flies on jets instead of walking
	int spawnPoint;       // index of the figure's SPAWN/SPAWN2 particle, -1 when none

	// -1 facing left, +1 right, 0 neither.
	int Direction() const { return ((lastCommand >> 1) & 1) - (lastCommand & 1); }
};
