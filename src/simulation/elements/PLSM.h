// PLSM, plasma: burns like a flame through the shared burn step and is drawn from the plasma ramp.
#pragma once

#include "simulation/Element.h"

class Element_PLSM : public Element
{
public:
	Element_PLSM();

	static int graphics(GRAPHICS_FUNC_ARGS);
};
