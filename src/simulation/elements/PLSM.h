#pragma once

#include "simulation/Element.h"

class Element_PLSM : public Element
{
public:
	Element_PLSM();
};
