#pragma once

#include "simulation/Element.h"

class Element_PBCN : public Element
{
public:
	Element_PBCN();
};
