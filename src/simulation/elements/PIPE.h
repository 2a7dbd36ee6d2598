#pragma once

#include "simulation/Element.h"

class Element_PIPE : public Element
{
public:
	Element_PIPE();
};
