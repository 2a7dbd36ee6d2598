// The class of DUST (element 1); its record and rules are in DUST.cpp.
#pragma once

#include "simulation/Element.h"

class Element_DUST : public Element
{
public:
	Element_DUST();
};
