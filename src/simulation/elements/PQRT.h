// The class of PQRT (element 133); its record and rules are in PQRT.cpp.
#pragma once

#include "simulation/Element.h"

class Element_PQRT : public Element
{
public:
	Element_PQRT();
};
