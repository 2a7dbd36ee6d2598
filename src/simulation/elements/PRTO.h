#pragma once

#include "simulation/Element.h"

class Element_PRTO : public Element
{
public:
	Element_PRTO();
};
