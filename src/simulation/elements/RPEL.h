#pragma once

#include "simulation/Element.h"

class Element_RPEL : public Element
{
public:
	Element_RPEL();
};
