// The class of TUNG (element 171); its record and rules are in TUNG.cpp.
#pragma once

#include "simulation/Element.h"

class Element_TUNG : public Element
{
public:
	Element_TUNG();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
