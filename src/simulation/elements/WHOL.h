// The class of WHOL (element 40); its record and rules are in WHOL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_WHOL : public Element
{
public:
	Element_WHOL();
};
