#pragma once

#include "simulation/Element.h"

class Element_NWHL : public Element
{
public:
	Element_NWHL();
};
