#pragma once

#include "simulation/Element.h"

class Element_BOMB : public Element
{
public:
	Element_BOMB();
};
