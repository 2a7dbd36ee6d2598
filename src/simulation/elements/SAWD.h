#pragma once

#include "simulation/Element.h"

class Element_SAWD : public Element
{
public:
	Element_SAWD();
};
