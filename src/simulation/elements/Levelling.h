// The levelling step of the elements that even out a quantity with their own kind nearby (ACID
// strength, DEUT and SPNG contents, EXOT energy, MERC density): each frame a few random pixels up
// to two away are looked at, and with a partner that holds less the difference is halved.
#pragma once

#include "common/Rand.h"
#include "simulation/SimulationConfig.h"

// The particle of element t at a random pixel up to two away from (x, y), or -1 when the pixel
// is the centre or holds anything else. Draws twice from rng, the x offset first.
inline int RandomPartner(RandomGenerator &rng, int (*pmap)[FieldWidth], int x, int y, int t)
{
	int rx = rng() % 5 - 2;
	int ry = rng() % 5 - 2;
	if (!rx && !ry)
		return -1;
	int r = pmap[y + ry][x + rx];
	if (TYP(r) != t)
		return -1;
	return ID(r);
}

// Moves half the difference (at least 1) from mine to theirs; mine holds more. The difference is
// taken in 64 bits: fields set by the property tool can be anything.
inline void ShareHalf(int &mine, int &theirs)
{
	long long difference = (long long)mine - theirs;
	int moved = difference == 1 ? 1 : (int)(difference / 2);
	theirs += moved;
	mine -= moved;
}
