#pragma once

#include "simulation/Element.h"

class Element_OIL : public Element
{
public:
	Element_OIL();
};
