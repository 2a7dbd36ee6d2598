// GBMB, the gravity bomb: a zovuzi that arms on touching something, then pulls with Newtonian
// gravity for 40 frames and pushes for the last 20 before it vanishes.
#pragma once

#include "simulation/Element.h"

class Element_GBMB : public Element
{
public:
	Element_GBMB();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
