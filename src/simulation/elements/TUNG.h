#pragma once

#include "simulation/Element.h"

class Element_TUNG : public Element
{
public:
	Element_TUNG();
};
