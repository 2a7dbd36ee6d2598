// The class of CNCT (element 24); its record and rules are in CNCT.cpp.
#pragma once

#include "simulation/Element.h"

class Element_CNCT : public Element
{
public:
	Element_CNCT();
};
