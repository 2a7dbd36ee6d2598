#pragma once

#include "simulation/Element.h"

class Element_ACID : public Element
{
public:
	Element_ACID();
};
