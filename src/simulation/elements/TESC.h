#pragma once

#include "simulation/Element.h"

class Element_TESC : public Element
{
public:
	Element_TESC();
};
