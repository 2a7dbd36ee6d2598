#pragma once

#include "simulation/Element.h"

class Element_DSTW : public Element
{
public:
	Element_DSTW();
};
