#pragma once

#include "simulation/Element.h"

class Element_PSTE : public Element
{
public:
	Element_PSTE();
};
