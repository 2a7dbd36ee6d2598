#pragma once

#include "simulation/Element.h"

class Element_FWRK : public Element
{
public:
	Element_FWRK();
};
