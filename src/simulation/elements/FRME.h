// FRME, the frame: pistons move every frame particle in line with the pushed one together.
// A non-zero tmp makes a frame that comes back alone when pulled; it is drawn lighter.
#pragma once

#include "simulation/Element.h"

class Element_FRME : public Element
{
public:
	Element_FRME();

	static int graphics(GRAPHICS_FUNC_ARGS);
};
