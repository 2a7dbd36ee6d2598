#pragma once

#include "simulation/Element.h"

class Element_SING : public Element
{
public:
	Element_SING();
};
