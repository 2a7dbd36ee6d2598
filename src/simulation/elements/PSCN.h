#pragma once

#include "simulation/Element.h"

class Element_PSCN : public Element
{
public:
	Element_PSCN();
};
