#pragma once

#include "simulation/Element.h"

class Element_DEUT : public Element
{
public:
	Element_DEUT();
};
