// The class of VOID (element 22); its record and rules are in VOID.cpp.
#pragma once

#include "simulation/Element.h"

class Element_VOID : public Element
{
public:
	Element_VOID();
};
