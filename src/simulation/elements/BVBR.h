#pragma once

#include "simulation/Element.h"

class Element_BVBR : public Element
{
public:
	Element_BVBR();
};
