#pragma once

#include "simulation/Element.h"

class Element_MWAX : public Element
{
public:
	Element_MWAX();
};
