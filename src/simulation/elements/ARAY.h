// Ray emitter: a spark of life 3 next to it shoots a line of BRAY ray points out of the opposite
// side (or, from a PSCN spark, a line that erases ray points). Rays pass through filters, sparks
// of insulated wire and switched-on switches, empty or refill STOR, and spark the conductor they
// end on.
#pragma once

#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/Particle.h"
#include "simulation/SimulationConfig.h"

class Element_ARAY : public Element
{
public:
	Element_ARAY();
	static int update(UPDATE_FUNC_ARGS);

	// The trigger of the ray elements (ARAY, CRAY, DRAY): calls fire(dx, dy, sparkCtype) for
	// every SPRK beside (x, y) whose life is 3, the frame it was lit, x offset outer.
	template<class Fire>
	static void forEachNewSpark(const Particle *parts, int (*pmap)[FieldWidth], int x, int y, Fire &&fire)
	{
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++)
			{
				if (!dx && !dy)
					continue;
				int r = pmap[y + dy][x + dx];
				if (!r || TYP(r) != PT_SPRK || parts[ID(r)].life != 3)
					continue;
				fire(dx, dy, parts[ID(r)].ctype);
			}
	}
};

// Whether pixel (x, y) lies in the field. The ray elements walk their lines until this fails.
inline bool InBounds(int x, int y)
{
	return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}
