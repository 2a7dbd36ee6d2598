// Vine: the growing tip of a plant. Each frame it may grow one pixel in a random direction,
// leaving plant behind, or simply turn into plant.
#pragma once

#include "simulation/Element.h"

class Element_VINE : public Element
{
public:
	Element_VINE();
	static int update(UPDATE_FUNC_ARGS);
};
