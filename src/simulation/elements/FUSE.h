#pragma once

#include "simulation/Element.h"

class Element_FUSE : public Element
{
public:
	Element_FUSE();
};
