#pragma once

#include "simulation/Element.h"

class Element_SALT : public Element
{
public:
	Element_SALT();
};
