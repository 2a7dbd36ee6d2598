#pragma once

#include "simulation/Element.h"

class Element_SPRK : public Element
{
public:
	Element_SPRK();
};
