#pragma once

#include "simulation/Element.h"

class Element_DRIC : public Element
{
public:
	Element_DRIC();
};
