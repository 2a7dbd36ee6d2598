// The class of SAND (element 44); its record and rules are in SAND.cpp.
#pragma once

#include "simulation/Element.h"

class Element_SAND : public Element
{
public:
	Element_SAND();
};
