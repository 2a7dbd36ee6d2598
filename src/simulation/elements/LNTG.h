#pragma once

#include "simulation/Element.h"

class Element_LNTG : public Element
{
public:
	Element_LNTG();
};
