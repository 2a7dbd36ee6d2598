// Virus, gas state (above 673 K); its rule is VIRS's.
#pragma once

#include "simulation/Element.h"

class Element_VRSG : public Element
{
public:
	Element_VRSG();
	static int graphics(GRAPHICS_FUNC_ARGS);
};
