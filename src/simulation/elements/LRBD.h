// The class of LRBD (element 42); its record and rules are in LRBD.cpp.
#pragma once

#include "simulation/Element.h"

class Element_LRBD : public Element
{
public:
	Element_LRBD();
};
