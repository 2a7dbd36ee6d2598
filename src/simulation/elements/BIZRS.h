// The class of BIZRS (element 105); its record and rules are in BIZRS.cpp.
#pragma once

#include "simulation/Element.h"

class Element_BIZRS : public Element
{
public:
	Element_BIZRS();
};
