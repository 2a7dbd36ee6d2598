// Virus, solid state (below 305 K); its rule is VIRS's.
#pragma once

#include "simulation/Element.h"

class Element_VRSS : public Element
{
public:
	Element_VRSS();
	static int graphics(GRAPHICS_FUNC_ARGS);
};
