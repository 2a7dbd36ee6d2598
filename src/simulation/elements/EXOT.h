#pragma once

#include "simulation/Element.h"

class Element_EXOT : public Element
{
public:
	Element_EXOT();
};
