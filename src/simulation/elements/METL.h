// The class of METL (element 14); its record and rules are in METL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_METL : public Element
{
public:
	Element_METL();
};
