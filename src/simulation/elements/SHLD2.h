#pragma once

#include "simulation/Element.h"

class Element_SHLD2 : public Element
{
public:
	Element_SHLD2();

	static int update(UPDATE_FUNC_ARGS);
};
