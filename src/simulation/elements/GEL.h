#pragma once

#include "simulation/Element.h"

class Element_GEL : public Element
{
public:
	Element_GEL();
};
