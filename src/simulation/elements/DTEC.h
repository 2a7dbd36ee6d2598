// DTEC, the detector: sparks conductors when its ctype is nearby. Also holds the spark, range,
// scan and filter-line steps that LSNS, TSNS and PSNS share.
#pragma once

#include "simulation/Element.h"

class Element_DTEC : public Element
{
public:
	Element_DTEC();

	static int update(UPDATE_FUNC_ARGS);
	// Sensors (DTEC, LSNS, PSNS, TSNS): sparks every cool conductor within two pixels,
	// corners included, except water, semiconductors and wire, unless INSL lies between.
	static void sparkNeighbours(Simulation *sim, int i, int x, int y);
	// Sensors: the detection range, tmp2 written back limited to 25.
	static int detectionRange(Particle &sensor);
	// Sensors: what a detection scan sees at a pixel: the particle map entry, else the
	// photon map entry; 0 for an empty pixel or one outside the field.
	static int seenAt(Simulation *sim, int x, int y);
	// Sensors: writes value into the ctype of every FILT line that starts next to (x, y).
	static void setFilterLines(Simulation *sim, int x, int y, int value);
};
