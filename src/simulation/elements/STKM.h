#pragma once

#include "simulation/Element.h"

class Element_STKM : public Element
{
public:
	Element_STKM();
};
