#pragma once

#include "simulation/Element.h"

class Element_LOVE : public Element
{
public:
	Element_LOVE();
};
