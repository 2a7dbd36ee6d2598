#pragma once

#include "simulation/Element.h"

class Element_GLAS : public Element
{
public:
	Element_GLAS();
};
