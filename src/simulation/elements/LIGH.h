#pragma once

#include "simulation/Element.h"

class Element_LIGH : public Element
{
public:
	Element_LIGH();
};
