// The class of DESL (element 58); its record and rules are in DESL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_DESL : public Element
{
public:
	Element_DESL();
};
