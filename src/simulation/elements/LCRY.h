#pragma once

#include "simulation/Element.h"

class Element_LCRY : public Element
{
public:
	Element_LCRY();
};
