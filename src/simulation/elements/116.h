// The class of 116 (element 116); its record and rules are in 116.cpp.
#pragma once

#include "simulation/Element.h"

class Element_116 : public Element
{
public:
	Element_116();
};
