// The class of RBDM (element 41); its record and rules are in RBDM.cpp.
#pragma once

#include "simulation/Element.h"

class Element_RBDM : public Element
{
public:
	Element_RBDM();
};
