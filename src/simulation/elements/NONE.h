#pragma once

#include "simulation/Element.h"

class Element_NONE : public Element
{
public:
	Element_NONE();
};
