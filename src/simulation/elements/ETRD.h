// The class of ETRD (element 50); its record and rules are in ETRD.cpp.
#pragma once

#include <vector>

#include "simulation/Element.h"

// One offset of the electrode's nearest-partner search; length = |dx| + |dy|.
struct ETRD_deltaWithLength
{
	int dx, dy, length;
};

// True when a's length is smaller than b's: the order of the search offsets.
bool compareFunc(const ETRD_deltaWithLength &a, const ETRD_deltaWithLength &b);

class Element_ETRD : public Element
{
public:
	Element_ETRD();
	// Index of the nearest ETRD with life 0 other than particle targetId (Manhattan distance), or -1.
	static int nearestSparkablePart(Simulation *sim, int targetId);
	// Makes sure the search offsets are built. They are built once for the whole process and
	// never rebuilt, since worlds on other threads may be searching them.
	static void initDeltaPos();
	// Every offset with |dx| + |dy| <= 12 (313 of them, (0, 0) first), by ascending length.
	static const std::vector<ETRD_deltaWithLength> &deltaPos();
};
