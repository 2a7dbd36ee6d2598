// The class of MWAX (element 34); its record and rules are in MWAX.cpp.
#pragma once

#include "simulation/Element.h"

class Element_MWAX : public Element
{
public:
	Element_MWAX();
};
