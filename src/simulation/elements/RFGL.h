// RFGL, liquid refrigerant: shares the refrigerant gas's pressure-following temperature rule.
#pragma once

#include "simulation/Element.h"

class Element_RFGL : public Element
{
public:
	Element_RFGL();
};
