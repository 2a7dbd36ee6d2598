#pragma once

#include "simulation/Element.h"

class Element_PQRT : public Element
{
public:
	Element_PQRT();
};
