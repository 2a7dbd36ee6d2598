// Yeast: grows while warm, dies off next to dead yeast.
#pragma once

#include "simulation/Element.h"

class Element_YEST : public Element
{
public:
	Element_YEST();
	static int update(UPDATE_FUNC_ARGS);
};
