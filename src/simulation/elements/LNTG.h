// The class of LNTG (element 37); its record and rules are in LNTG.cpp.
#pragma once

#include "simulation/Element.h"

class Element_LNTG : public Element
{
public:
	Element_LNTG();
};
