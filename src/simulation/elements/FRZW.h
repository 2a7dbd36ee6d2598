#pragma once

#include "simulation/Element.h"

class Element_FRZW : public Element
{
public:
	Element_FRZW();
};
