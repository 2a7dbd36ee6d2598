#pragma once

#include "simulation/Element.h"

class Element_BHOL : public Element
{
public:
	Element_BHOL();
};
