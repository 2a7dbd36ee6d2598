#pragma once

#include "simulation/Element.h"

class Element_DRAY : public Element
{
public:
	Element_DRAY();
};
