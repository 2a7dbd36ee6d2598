#pragma once

#include "simulation/Element.h"

class Element_DYST : public Element
{
public:
	Element_DYST();
};
