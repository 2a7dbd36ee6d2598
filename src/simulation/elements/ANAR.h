#pragma once

#include "simulation/Element.h"

class Element_ANAR : public Element
{
public:
	Element_ANAR();
};
