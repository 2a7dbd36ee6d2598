// The thunderbolt: a hot falling zovuzi that sparks idle conductors and dies at its first
// contact with anything but flames, clones, sparks, diamond and other bolts.
#pragma once

#include "simulation/Element.h"

class Element_THDR : public Element
{
public:
	Element_THDR();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
