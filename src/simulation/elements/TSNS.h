#pragma once

#include "simulation/Element.h"

class Element_TSNS : public Element
{
public:
	Element_TSNS();

	static int update(UPDATE_FUNC_ARGS);
};
