// The class of GAS (element 10); its record and rules are in GAS.cpp.
#pragma once

#include "simulation/Element.h"

class Element_GAS : public Element
{
public:
	Element_GAS();
};
