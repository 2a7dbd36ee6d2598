#pragma once

#include "simulation/Element.h"

class Element_COAL : public Element
{
public:
	Element_COAL();
};
