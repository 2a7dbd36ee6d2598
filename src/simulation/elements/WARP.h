// Warp gas: swaps places with random neighbours, and when it holds a lot of energy heats up,
// pushes the air and throws out electrons. Drawn as nothing of its own.
#pragma once

#include "simulation/Element.h"

class Element_WARP : public Element
{
public:
	Element_WARP();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
