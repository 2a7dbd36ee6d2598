#pragma once

#include "simulation/Element.h"

class Element_BGLA : public Element
{
public:
	Element_BGLA();
};
