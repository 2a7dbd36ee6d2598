#pragma once

#include "simulation/Element.h"

class Element_HSWC : public Element
{
public:
	Element_HSWC();
};
