// ACEL, the accelerator: multiplies the velocity of loose particles beside it each frame. Holds
// the step and the glow that DCEL shares.
#pragma once

#include "simulation/Element.h"

class Element_ACEL : public Element
{
public:
	Element_ACEL();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// The step ACEL and DCEL share: the loose particles beside particle i at (x, y) (the map,
	// else photons) get their velocity multiplied by factor; i's tmp says whether any did.
	static void scaleNeighbours(Simulation *sim, int i, int x, int y, float factor);
};
