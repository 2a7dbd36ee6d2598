// Anti-air: turns into cold flame at its touch, drawing the heat and some pressure away.
#pragma once

#include "simulation/Element.h"

class Element_ANAR : public Element
{
public:
	Element_ANAR();
	static int update(UPDATE_FUNC_ARGS);
};
