#pragma once

#include "simulation/Element.h"

class Element_SMKE : public Element
{
public:
	Element_SMKE();
};
