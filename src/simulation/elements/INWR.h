#pragma once

#include "simulation/Element.h"

class Element_INWR : public Element
{
public:
	Element_INWR();
};
