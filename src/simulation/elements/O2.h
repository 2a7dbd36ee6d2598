#pragma once

#include "simulation/Element.h"

class Element_O2 : public Element
{
public:
	Element_O2();
};
