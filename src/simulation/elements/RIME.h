#pragma once

#include "simulation/Element.h"

class Element_RIME : public Element
{
public:
	Element_RIME();
};
