#pragma once

#include "simulation/Element.h"

class Element_BRMT : public Element
{
public:
	Element_BRMT();
};
