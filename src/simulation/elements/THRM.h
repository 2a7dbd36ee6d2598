// The class of THRM (element 65); its record and rules are in THRM.cpp.
#pragma once

#include "simulation/Element.h"

class Element_THRM : public Element
{
public:
	Element_THRM();
};
