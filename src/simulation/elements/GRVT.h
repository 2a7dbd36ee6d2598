#pragma once

#include "simulation/Element.h"

class Element_GRVT : public Element
{
public:
	Element_GRVT();
};
