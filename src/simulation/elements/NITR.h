#pragma once

#include "simulation/Element.h"

class Element_NITR : public Element
{
public:
	Element_NITR();
};
