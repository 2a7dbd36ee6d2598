#pragma once

#include "simulation/Element.h"

class Element_BRAY : public Element
{
public:
	Element_BRAY();
};
