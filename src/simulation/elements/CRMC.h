#pragma once

#include "simulation/Element.h"

class Element_CRMC : public Element
{
public:
	Element_CRMC();
};
