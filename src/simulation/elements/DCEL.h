#pragma once

#include "simulation/Element.h"

class Element_DCEL : public Element
{
public:
	Element_DCEL();
};
