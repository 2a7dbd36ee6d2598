#pragma once

#include "simulation/Element.h"

class Element_PHOT : public Element
{
public:
	Element_PHOT();
};
