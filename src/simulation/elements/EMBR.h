#pragma once

#include "simulation/Element.h"

class Element_EMBR : public Element
{
public:
	Element_EMBR();
};
