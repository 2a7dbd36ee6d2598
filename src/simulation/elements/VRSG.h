#pragma once

#include "simulation/Element.h"

class Element_VRSG : public Element
{
public:
	Element_VRSG();
};
