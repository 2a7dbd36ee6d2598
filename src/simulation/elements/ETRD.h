#pragma once

#include "simulation/Element.h"

class Element_ETRD : public Element
{
public:
	Element_ETRD();
};
