#pragma once

#include "simulation/Element.h"

class Element_STOR : public Element
{
public:
	Element_STOR();
};
