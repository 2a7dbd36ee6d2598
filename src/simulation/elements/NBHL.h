#pragma once

#include "simulation/Element.h"

class Element_NBHL : public Element
{
public:
	Element_NBHL();
};
