// ACID: dissolves what it touches, by each element's Hardness, using up its strength (life).
#pragma once

#include "simulation/Element.h"

class Element_ACID : public Element
{
public:
	Element_ACID();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
