#pragma once

#include "simulation/Element.h"

class Element_SLTW : public Element
{
public:
	Element_SLTW();
};
