#pragma once

#include "simulation/Element.h"

class Element_THDR : public Element
{
public:
	Element_THDR();
};
