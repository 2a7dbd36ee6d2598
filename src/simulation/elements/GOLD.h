#pragma once

#include "simulation/Element.h"

class Element_GOLD : public Element
{
public:
	Element_GOLD();
};
