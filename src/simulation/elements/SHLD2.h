// SHLD2, the second shield level: fills its gaps while resting, hardens to SHLD3 by sparks.
#pragma once

#include "simulation/Element.h"

class Element_SHLD2 : public Element
{
public:
	Element_SHLD2();

	static int update(UPDATE_FUNC_ARGS);
};
