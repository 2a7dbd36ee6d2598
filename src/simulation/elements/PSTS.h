#pragma once

#include "simulation/Element.h"

class Element_PSTS : public Element
{
public:
	Element_PSTS();
};
