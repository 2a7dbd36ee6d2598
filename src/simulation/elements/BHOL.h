// The class of BHOL (element 39); its record and rules are in BHOL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_BHOL : public Element
{
public:
	Element_BHOL();
};
