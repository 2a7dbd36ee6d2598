// The class of DRIC (element 81); its record and rules are in DRIC.cpp.
#pragma once

#include "simulation/Element.h"

class Element_DRIC : public Element
{
public:
	Element_DRIC();
};
