#pragma once

#include "simulation/Element.h"

class Element_GLOW : public Element
{
public:
	Element_GLOW();
};
