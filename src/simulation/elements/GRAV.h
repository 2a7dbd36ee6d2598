#pragma once

#include "simulation/Element.h"

class Element_GRAV : public Element
{
public:
	Element_GRAV();
};
