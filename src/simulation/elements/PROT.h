#pragma once

#include "simulation/Element.h"

class Element_PROT : public Element
{
public:
	Element_PROT();
};
