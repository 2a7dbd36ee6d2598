#pragma once

#include "simulation/Element.h"

class Element_BRCK : public Element
{
public:
	Element_BRCK();
};
