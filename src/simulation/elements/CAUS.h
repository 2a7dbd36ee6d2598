#pragma once

#include "simulation/Element.h"

class Element_CAUS : public Element
{
public:
	Element_CAUS();
};
