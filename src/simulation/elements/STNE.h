#pragma once

#include "simulation/Element.h"

class Element_STNE : public Element
{
public:
	Element_STNE();
};
