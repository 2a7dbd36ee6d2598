// The class of WIFI (element 124); its record and rules are in WIFI.cpp.
#pragma once

#include "simulation/Element.h"

class Element_WIFI : public Element
{
public:
	Element_WIFI();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
