// HSWC, the heat switch: passes heat only while on (the heat step tests its life); in mode 1 it
// takes the temperature carried by neighbouring light.
#pragma once

#include "simulation/Element.h"

class Element_HSWC : public Element
{
public:
	Element_HSWC();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
