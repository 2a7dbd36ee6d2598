// Brick: drawn glowing while its tmp is 1.
#pragma once

#include "simulation/Element.h"

class Element_BRCK : public Element
{
public:
	Element_BRCK();
	static int graphics(GRAPHICS_FUNC_ARGS);
};
