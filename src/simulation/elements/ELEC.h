#pragma once

#include "simulation/Element.h"

class Element_ELEC : public Element
{
public:
	Element_ELEC();
};
