#pragma once

#include "simulation/Element.h"

class Element_AMTR : public Element
{
public:
	Element_AMTR();
};
