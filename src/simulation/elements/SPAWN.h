// The class of SPAWN (element 118); its record and rules are in SPAWN.cpp.
#pragma once

#include "simulation/Element.h"

class Element_SPAWN : public Element
{
public:
	Element_SPAWN();
};
