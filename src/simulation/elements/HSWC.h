#pragma once

#include "simulation/Element.h"

class Element_HSWC : public Element
{
public:
	Element_HSWC();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
