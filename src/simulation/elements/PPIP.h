#pragma once

#include "simulation/Element.h"

class Element_PPIP : public Element
{
public:
	Element_PPIP();
};
