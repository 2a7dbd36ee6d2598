// DCEL, the decelerator: scales down the velocity of loose particles beside it each frame.
#pragma once

#include "simulation/Element.h"

class Element_DCEL : public Element
{
public:
	Element_DCEL();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
