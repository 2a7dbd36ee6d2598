#pragma once

#include "simulation/Element.h"

class Element_CFLM : public Element
{
public:
	Element_CFLM();
};
