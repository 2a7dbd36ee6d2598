// The class of INST (element 106); its record and rules are in INST.cpp.
#pragma once

#include "simulation/Element.h"

class Element_INST : public Element
{
public:
	Element_INST();
};
