// The class of 146 (element 146); its record and rules are in 146.cpp.
#pragma once

#include "simulation/Element.h"

class Element_146 : public Element
{
public:
	Element_146();
};
