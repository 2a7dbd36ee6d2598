// The destructive bomb: eats through what it touches at random until its strength is spent.
#pragma once

#include "simulation/Element.h"

class Element_DEST : public Element
{
public:
	Element_DEST();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
