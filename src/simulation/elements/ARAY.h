#pragma once

#include "simulation/Element.h"

class Element_ARAY : public Element
{
public:
	Element_ARAY();
};
