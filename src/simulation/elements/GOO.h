// Goo: starts to deform under pressure, drifts with the air, and disappears when its time runs out.
#pragma once

#include "simulation/Element.h"

class Element_GOO : public Element
{
public:
	Element_GOO();
	static int update(UPDATE_FUNC_ARGS);
};
