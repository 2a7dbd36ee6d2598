#pragma once

#include "simulation/Element.h"

class Element_WAX : public Element
{
public:
	Element_WAX();
};
