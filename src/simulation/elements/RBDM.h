#pragma once

#include "simulation/Element.h"

class Element_RBDM : public Element
{
public:
	Element_RBDM();
};
