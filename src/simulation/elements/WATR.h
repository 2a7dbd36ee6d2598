// WATR, water: puts out fire, dissolves salt into salt water and sets rubidium burning.
#pragma once

#include "simulation/Element.h"

class Element_WATR : public Element
{
public:
	Element_WATR();

	static int update(UPDATE_FUNC_ARGS);
};
