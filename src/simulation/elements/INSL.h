// The class of INSL (element 38); its record and rules are in INSL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_INSL : public Element
{
public:
	Element_INSL();
};
