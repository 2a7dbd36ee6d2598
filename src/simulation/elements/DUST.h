#pragma once

#include "simulation/Element.h"

class Element_DUST : public Element
{
public:
	Element_DUST();
};
