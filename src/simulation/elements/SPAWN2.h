// The class of SPAWN2 (element 117); its record and rules are in SPAWN2.cpp.
#pragma once

#include "simulation/Element.h"

class Element_SPAWN2 : public Element
{
public:
	Element_SPAWN2();
};
