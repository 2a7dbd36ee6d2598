#pragma once

#include "simulation/Element.h"

class Element_RFGL : public Element
{
public:
	Element_RFGL();
};
