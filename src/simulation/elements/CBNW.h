#pragma once

#include "simulation/Element.h"

class Element_CBNW : public Element
{
public:
	Element_CBNW();
};
