#pragma once

#include "simulation/Element.h"

class Element_SPAWN : public Element
{
public:
	Element_SPAWN();
};
