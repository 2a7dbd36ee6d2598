#pragma once

#include "simulation/Element.h"

class Element_WOOD : public Element
{
public:
	Element_WOOD();
};
