// LCRY, the liquid crystal: charges and discharges step by step, lets photons through when charged.
#pragma once

#include "simulation/Element.h"

class Element_LCRY : public Element
{
public:
	Element_LCRY();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
