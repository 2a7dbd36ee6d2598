#pragma once

#include "simulation/Element.h"

class Element_LOLZ : public Element
{
public:
	Element_LOLZ();
};
