#pragma once

#include "simulation/Element.h"

class Element_MORT : public Element
{
public:
	Element_MORT();
};
