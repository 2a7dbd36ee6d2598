// Heavy water: packs itself into fewer particles when cold or under Newtonian gravity and
// spreads out when warm. Neutrons and protons set off the deuterium it holds.
#pragma once

#include "simulation/Element.h"

class Element_DEUT : public Element
{
public:
	Element_DEUT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
