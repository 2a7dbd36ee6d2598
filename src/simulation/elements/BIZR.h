#pragma once

#include "simulation/Element.h"

class Element_BIZR : public Element
{
public:
	Element_BIZR();
};
