// The class of DMND (element 28); its record and rules are in DMND.cpp.
#pragma once

#include "simulation/Element.h"

class Element_DMND : public Element
{
public:
	Element_DMND();
};
