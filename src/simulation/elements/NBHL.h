// NBHL, the Newtonian black hole: adds its mass to the gravity mass grid every frame, so it
// pulls particles in while Newtonian gravity is on.
#pragma once

#include "simulation/Element.h"

class Element_NBHL : public Element
{
public:
	Element_NBHL();

	static int update(UPDATE_FUNC_ARGS);
};
