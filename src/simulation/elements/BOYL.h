#pragma once

#include "simulation/Element.h"

class Element_BOYL : public Element
{
public:
	Element_BOYL();
};
