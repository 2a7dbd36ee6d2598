// The class of BTRY (element 53); its record and rules are in BTRY.cpp.
#pragma once

#include "simulation/Element.h"

class Element_BTRY : public Element
{
public:
	Element_BTRY();
	static int update(UPDATE_FUNC_ARGS);
};
