#pragma once

#include "simulation/Element.h"

class Element_PLUT : public Element
{
public:
	Element_PLUT();
};
