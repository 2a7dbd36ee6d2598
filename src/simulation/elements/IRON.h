#pragma once

#include "simulation/Element.h"

class Element_IRON : public Element
{
public:
	Element_IRON();
};
