#pragma once

#include "simulation/Element.h"

class Element_INSL : public Element
{
public:
	Element_INSL();
};
