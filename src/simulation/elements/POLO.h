#pragma once

#include "simulation/Element.h"

class Element_POLO : public Element
{
public:
	Element_POLO();
};
