// NWHL, the Newtonian white hole: takes its mass from the gravity mass grid every frame, so it
// pushes particles away while Newtonian gravity is on.
#pragma once

#include "simulation/Element.h"

class Element_NWHL : public Element
{
public:
	Element_NWHL();

	static int update(UPDATE_FUNC_ARGS);
};
