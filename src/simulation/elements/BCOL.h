// The class of BCOL (element 73); its record and rules are in BCOL.cpp.
#pragma once

#include "simulation/Element.h"

class Element_BCOL : public Element
{
public:
	Element_BCOL();
};
