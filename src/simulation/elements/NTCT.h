// The class of NTCT (element 43); its record and rules are in NTCT.cpp.
#pragma once

#include "simulation/Element.h"

class Element_NTCT : public Element
{
public:
	Element_NTCT();
	static int update(UPDATE_FUNC_ARGS);
};
