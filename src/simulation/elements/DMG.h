// DMG: a zovuzi that bursts when it touches something, throwing the particles within 25 pixels
// outwards, raising the pressure there and breaking what it reaches.
#pragma once

#include "simulation/Element.h"

class Element_DMG : public Element
{
public:
	Element_DMG();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
