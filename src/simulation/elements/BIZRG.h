// The class of BIZRG (element 104); its record and rules are in BIZRG.cpp.
#pragma once

#include "simulation/Element.h"

class Element_BIZRG : public Element
{
public:
	Element_BIZRG();
};
