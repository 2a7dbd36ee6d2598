#pragma once

#include "simulation/Element.h"

class Element_ISZS : public Element
{
public:
	Element_ISZS();
};
