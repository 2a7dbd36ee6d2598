// The class of PTCT (element 46); its record and rules are in PTCT.cpp.
#pragma once

#include "simulation/Element.h"

class Element_PTCT : public Element
{
public:
	Element_PTCT();
	static int update(UPDATE_FUNC_ARGS);
};
