#pragma once

#include "simulation/Element.h"

class Element_THRM : public Element
{
public:
	Element_THRM();
};
