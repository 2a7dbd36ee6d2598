// The class of WIRE (element 156); its record and rules are in WIRE.cpp.
#pragma once

#include "simulation/Element.h"

class Element_WIRE : public Element
{
public:
	Element_WIRE();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
