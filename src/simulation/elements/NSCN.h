// The class of NSCN (element 36); its record and rules are in NSCN.cpp.
#pragma once

#include "simulation/Element.h"

class Element_NSCN : public Element
{
public:
	Element_NSCN();
};
