// The class of PSTS (element 112); its record and rules are in PSTS.cpp.
#pragma once

#include "simulation/Element.h"

class Element_PSTS : public Element
{
public:
	Element_PSTS();
};
