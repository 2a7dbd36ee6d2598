#pragma once

#include "simulation/Element.h"

class Element_BCLN : public Element
{
public:
	Element_BCLN();
};
