// The class of WAX (element 33); its record and rules are in WAX.cpp.
#pragma once

#include "simulation/Element.h"

class Element_WAX : public Element
{
public:
	Element_WAX();
};
