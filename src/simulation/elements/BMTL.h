// Breakable metal: once breaking, spreads the break to iron and metal and crumbles into BRMT.
#pragma once

#include "simulation/Element.h"

class Element_BMTL : public Element
{
public:
	Element_BMTL();
	static int update(UPDATE_FUNC_ARGS);
};
