#pragma once

#include "simulation/Element.h"

class Element_SHLD4 : public Element
{
public:
	Element_SHLD4();

	static int update(UPDATE_FUNC_ARGS);
};
