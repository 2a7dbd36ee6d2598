// Glass: shatters into BGLA when the pressure of its cell changes quickly.
#pragma once

#include "simulation/Element.h"

class Element_GLAS : public Element
{
public:
	Element_GLAS();
	static int update(UPDATE_FUNC_ARGS);
};
