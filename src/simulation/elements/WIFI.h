#pragma once

#include "simulation/Element.h"

class Element_WIFI : public Element
{
public:
	Element_WIFI();
};
