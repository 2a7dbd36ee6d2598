// Clay dust: clumps together, sets into paste with water, makes TNT with nitroglycerin; drawn in one
// of seven fixed shades.
#pragma once

#include "simulation/Element.h"

class Element_CLST : public Element
{
public:
	Element_CLST();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
