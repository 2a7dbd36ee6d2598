// The class of PSCN (element 35); its record and rules are in PSCN.cpp.
#pragma once

#include "simulation/Element.h"

class Element_PSCN : public Element
{
public:
	Element_PSCN();
};
