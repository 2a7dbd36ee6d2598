#pragma once

#include "simulation/Element.h"

class Element_LAVA : public Element
{
public:
	Element_LAVA();
};
