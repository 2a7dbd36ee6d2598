#pragma once

#include "simulation/Element.h"

class Element_CLNE : public Element
{
public:
	Element_CLNE();
};
