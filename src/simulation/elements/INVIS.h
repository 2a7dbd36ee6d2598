#pragma once

#include "simulation/Element.h"

class Element_INVIS : public Element
{
public:
	Element_INVIS();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
