#pragma once

#include "simulation/Element.h"

class Element_TTAN : public Element
{
public:
	Element_TTAN();
};
