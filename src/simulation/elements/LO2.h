// The class of LO2 (element 60); its record and rules are in LO2.cpp.
#pragma once

#include "simulation/Element.h"

class Element_LO2 : public Element
{
public:
	Element_LO2();
};
