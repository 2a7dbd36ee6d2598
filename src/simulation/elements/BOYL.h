// Boyle gas: holds the air around it at a pressure set by its temperature; burns with oxygen into water.
#pragma once

#include "simulation/Element.h"

class Element_BOYL : public Element
{
public:
	Element_BOYL();
	static int update(UPDATE_FUNC_ARGS);
};
