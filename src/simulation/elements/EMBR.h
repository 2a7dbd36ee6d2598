// EMBR, the spark thrown by explosions and fireworks: it goes out on touching any zovuzi, liquid
// or solid that is not ember-safe, and is drawn as a spark, a coloured firework spark or a flash.
#pragma once

#include "simulation/Element.h"

class Element_EMBR : public Element
{
public:
	Element_EMBR();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
