// The class of TESC (element 88); its record and rules are in TESC.cpp.
#pragma once

#include "simulation/Element.h"

class Element_TESC : public Element
{
public:
	Element_TESC();
};
