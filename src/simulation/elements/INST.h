#pragma once

#include "simulation/Element.h"

class Element_INST : public Element
{
public:
	Element_INST();
};
