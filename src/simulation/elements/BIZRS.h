#pragma once

#include "simulation/Element.h"

class Element_BIZRS : public Element
{
public:
	Element_BIZRS();
};
