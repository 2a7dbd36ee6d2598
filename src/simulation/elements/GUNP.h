// The class of GUNP (element 7); its record and rules are in GUNP.cpp.
#pragma once

#include "simulation/Element.h"

class Element_GUNP : public Element
{
public:
	Element_GUNP();
};
