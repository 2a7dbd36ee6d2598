// SHLD3, the third shield level: pulls SHLD1 up, buds into free space, hardens to SHLD4 by sparks.
#pragma once

#include "simulation/Element.h"

class Element_SHLD3 : public Element
{
public:
	Element_SHLD3();

	static int update(UPDATE_FUNC_ARGS);
	// The step of the upper shield levels, SHLD3 and SHLD4, for particle i at (x, y). It buds
	// into free space one time in budOdds; next to a spark, while calm, it fills the gaps
	// around the spark and, when rise is not 0, rises to that level three times in 500; once
	// it has rested more than 3 frames it lifts a neighbouring `lower` shield to `lifted`.
	static int updateUpper(Simulation *sim, int i, int x, int y, Particle *parts, int (*pmap)[FieldWidth], int budOdds,
		int rise, int lower, int lifted);
};
