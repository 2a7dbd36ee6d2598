#pragma once

#include "simulation/Element.h"

class Element_CO2 : public Element
{
public:
	Element_CO2();
};
