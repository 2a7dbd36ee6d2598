#pragma once

#include "simulation/Element.h"

class Element_DLAY : public Element
{
public:
	Element_DLAY();
};
