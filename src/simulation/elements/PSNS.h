#pragma once

#include "simulation/Element.h"

class Element_PSNS : public Element
{
public:
	Element_PSNS();

	static int update(UPDATE_FUNC_ARGS);
};
