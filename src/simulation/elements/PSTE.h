// The class of PSTE (element 111); its record and rules are in PSTE.cpp.
#pragma once

#include "simulation/Element.h"

class Element_PSTE : public Element
{
public:
	Element_PSTE();
};
