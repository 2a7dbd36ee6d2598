// Gold: undoes the breaking of nearby metal, conducts sparks over four-pixel gaps, absorbs neutrons
// and glitters.
#pragma once

#include "simulation/Element.h"

class Element_GOLD : public Element
{
public:
	Element_GOLD();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
