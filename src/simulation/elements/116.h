#pragma once

#include "simulation/Element.h"

class Element_116 : public Element
{
public:
	Element_116();
};
