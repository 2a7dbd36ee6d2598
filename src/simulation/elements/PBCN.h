// PBCN, the powered breakable clone: switched by the spark rule, breaks loose under pressure.
#pragma once

#include "simulation/Element.h"

class Element_PBCN : public Element
{
public:
	Element_PBCN();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
