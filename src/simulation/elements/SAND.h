#pragma once

#include "simulation/Element.h"

class Element_SAND : public Element
{
public:
	Element_SAND();
};
