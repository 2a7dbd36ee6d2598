#pragma once

#include "simulation/Element.h"

class Element_DMND : public Element
{
public:
	Element_DMND();
};
