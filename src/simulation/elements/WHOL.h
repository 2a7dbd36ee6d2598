#pragma once

#include "simulation/Element.h"

class Element_WHOL : public Element
{
public:
	Element_WHOL();
};
