// ACEL, the accelerator: multiplies the velocity of loose particles beside it each frame.
#pragma once

#include "simulation/Element.h"

class Element_ACEL : public Element
{
public:
	Element_ACEL();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
