#pragma once

#include "simulation/Element.h"

class Element_GAS : public Element
{
public:
	Element_GAS();
};
