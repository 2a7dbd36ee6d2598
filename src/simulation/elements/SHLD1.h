// SHLD1, the first shield level: grows around sparks. Also holds the fill and level-change steps
// of SHLD2 to SHLD4.
#pragma once

#include "simulation/Element.h"

class Element_SHLD1 : public Element
{
public:
	Element_SHLD1();

	static int update(UPDATE_FUNC_ARGS);
	// Shields: a SHLD1 in every empty pixel of the 3x3 square around (sx, sy); with rest,
	// each new particle waits 7 frames before it reacts.
	static void fillAround(Simulation *sim, int sx, int sy, bool rest);
	// Shields: particle i at (x, y) changes to level t and rests for 7 frames.
	static void changeLevel(Simulation *sim, int i, int x, int y, int t);
	// Shields: one time in odds, particle i at (x, y) buds a resting SHLD1 into the empty pixel
	// (nx, ny), which costs it its level: it drops to SHLD2.
	static void bud(Simulation *sim, int i, int x, int y, int nx, int ny, int odds);
};
