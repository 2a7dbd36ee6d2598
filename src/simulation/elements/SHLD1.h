#pragma once

#include "simulation/Element.h"

class Element_SHLD1 : public Element
{
public:
	Element_SHLD1();
};
