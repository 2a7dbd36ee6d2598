// SHLD3, the third shield level: pulls SHLD1 up, buds into free space, hardens to SHLD4 by sparks.
#pragma once

#include "simulation/Element.h"

class Element_SHLD3 : public Element
{
public:
	Element_SHLD3();

	static int update(UPDATE_FUNC_ARGS);
};
