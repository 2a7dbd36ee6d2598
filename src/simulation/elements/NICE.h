// The class of NICE (element 51); its record and rules are in NICE.cpp.
#pragma once

#include "simulation/Element.h"

class Element_NICE : public Element
{
public:
	Element_NICE();
};
