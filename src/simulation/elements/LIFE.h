#pragma once

#include "simulation/Element.h"

class Element_LIFE : public Element
{
public:
	Element_LIFE();
};
