// The class of BGLA (element 47); its record and rules are in BGLA.cpp.
#pragma once

#include "simulation/Element.h"

class Element_BGLA : public Element
{
public:
	Element_BGLA();
};
