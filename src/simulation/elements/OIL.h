// The class of OIL (element 3); its record and rules are in OIL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_OIL : public Element
{
public:
	Element_OIL();
};
