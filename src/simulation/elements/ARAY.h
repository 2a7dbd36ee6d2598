// Ray emitter: a spark of life 3 next to it shoots a line of BRAY ray points out of the opposite
// side (or, from a PSCN spark, a line that erases ray points). Rays pass through filters, sparks
// of insulated wire and switched-on switches, empty or refill STOR, and spark the conductor they
// end on.
#pragma once

#include "simulation/Element.h"
#include "simulation/SimulationConfig.h"

class Element_ARAY : public Element
{
public:
	Element_ARAY();
	static int update(UPDATE_FUNC_ARGS);
};

// Whether pixel (x, y) lies in the field. The ray elements walk their lines until this fails.
inline bool InBounds(int x, int y)
{
	return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}
