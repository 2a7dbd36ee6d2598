#pragma once

#include "simulation/Element.h"

class Element_DLAY : public Element
{
public:
	Element_DLAY();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
