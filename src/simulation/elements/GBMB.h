#pragma once

#include "simulation/Element.h"

class Element_GBMB : public Element
{
public:
	Element_GBMB();
};
