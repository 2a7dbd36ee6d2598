// The class of DYST (element 64); its record and rules are in DYST.cpp.
#pragma once

#include "simulation/Element.h"

class Element_DYST : public Element
{
public:
	Element_DYST();
};
