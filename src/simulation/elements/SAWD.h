// The class of SAWD (element 181); its record and rules are in SAWD.cpp.
#pragma once

#include "simulation/Element.h"

class Element_SAWD : public Element
{
public:
	Element_SAWD();
};
