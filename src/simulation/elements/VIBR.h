// Vibranium: stores energy from heat and pressure, then counts down, sparks, heats its
// surroundings and bursts into exotic matter. BVBR (broken vibranium) uses both rules.
#pragma once

#include "simulation/Element.h"

class Element_VIBR : public Element
{
public:
	Element_VIBR();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
