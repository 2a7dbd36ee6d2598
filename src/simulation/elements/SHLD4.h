// SHLD4, the hardest shield level: pulls SHLD2 up and buds into free space.
#pragma once

#include "simulation/Element.h"

class Element_SHLD4 : public Element
{
public:
	Element_SHLD4();

	static int update(UPDATE_FUNC_ARGS);
};
