#pragma once

#include "simulation/Element.h"

class Element_SPNG : public Element
{
public:
	Element_SPNG();
};
