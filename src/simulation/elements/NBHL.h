// NBHL, the Newtonian black hole: adds its mass to the gravity mass grid every frame, so it
// pulls particles in while Newtonian gravity is on.
#pragma once

#include "simulation/Element.h"

class Element_NBHL : public Element
{
public:
	Element_NBHL();

	static int update(UPDATE_FUNC_ARGS);
	// The mass a hole (NBHL or NWHL) adds to or takes from its gravity cell each frame: tmp
	// sets it; the stacking collapse makes holes of up to 51200.
	static float mass(const Particle &hole);
};
