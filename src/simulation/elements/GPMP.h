// GPMP, the gravity pump: sets the gravity mass of its cell from its temperature while on.
#pragma once

#include "simulation/Element.h"

class Element_GPMP : public Element
{
public:
	Element_GPMP();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
