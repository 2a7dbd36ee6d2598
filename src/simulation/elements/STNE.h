// The class of STNE (element 5); its record and rules are in STNE.cpp.
#pragma once

#include "simulation/Element.h"

class Element_STNE : public Element
{
public:
	Element_STNE();
};
