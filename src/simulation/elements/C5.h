#pragma once

#include "simulation/Element.h"

class Element_C5 : public Element
{
public:
	Element_C5();
};
