#pragma once

#include "simulation/Element.h"

class Element_DTEC : public Element
{
public:
	Element_DTEC();
};
