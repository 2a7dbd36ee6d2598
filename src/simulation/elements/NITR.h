// The class of NITR (element 8); its record and rules are in NITR.cpp.
#pragma once

#include "simulation/Element.h"

class Element_NITR : public Element
{
public:
	Element_NITR();
};
