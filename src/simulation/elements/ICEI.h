#pragma once

#include "simulation/Element.h"

class Element_ICEI : public Element
{
public:
	Element_ICEI();
};
