#pragma once

#include "simulation/Element.h"

class Element_LRBD : public Element
{
public:
	Element_LRBD();
};
