// Velocity-coloured dust: its colour follows its motion and the frame counter; it flashes now and then
// while it moves.
#pragma once

#include "simulation/Element.h"

class Element_GRAV : public Element
{
public:
	Element_GRAV();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
