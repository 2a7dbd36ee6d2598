#pragma once

#include "simulation/Element.h"

class Element_NSCN : public Element
{
public:
	Element_NSCN();
};
