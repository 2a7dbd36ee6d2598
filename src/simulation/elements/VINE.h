#pragma once

#include "simulation/Element.h"

class Element_VINE : public Element
{
public:
	Element_VINE();
};
