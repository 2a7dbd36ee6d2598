// The class of INWR (element 62); its record and rules are in INWR.cpp.
#pragma once

#include "simulation/Element.h"

class Element_INWR : public Element
{
public:
	Element_INWR();
};
