#pragma once

#include "simulation/Element.h"

class Element_CONV : public Element
{
public:
	Element_CONV();
};
