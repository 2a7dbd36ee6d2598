#pragma once

#include "simulation/Element.h"

class Element_CLST : public Element
{
public:
	Element_CLST();
};
