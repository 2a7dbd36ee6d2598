// DLAY, the delay line: passes a PSCN charge on to NSCN after temp - 273.15 frames.
#pragma once

#include "simulation/Element.h"

class Element_DLAY : public Element
{
public:
	Element_DLAY();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
