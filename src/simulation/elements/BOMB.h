// The contact bomb: the first touch of anything but a few indestructible elements blows a disc
// of flashes and a ring of flying embers.
#pragma once

#include "simulation/Element.h"

class Element_BOMB : public Element
{
public:
	Element_BOMB();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
