#pragma once

#include "simulation/Element.h"

class Element_GOO : public Element
{
public:
	Element_GOO();
};
