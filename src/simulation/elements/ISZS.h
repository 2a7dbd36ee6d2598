// Solid isotope-Z: decays like the liquid, with the same rule.
#pragma once

#include "simulation/Element.h"

class Element_ISZS : public Element
{
public:
	Element_ISZS();
	static int update(UPDATE_FUNC_ARGS);
};
