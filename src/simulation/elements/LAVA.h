// LAVA, molten material: its update is the flame's burn step; it solidifies into its ctype by a
// rule of the per-particle pass.
#pragma once

#include "simulation/Element.h"

class Element_LAVA : public Element
{
public:
	Element_LAVA();

	static int graphics(GRAPHICS_FUNC_ARGS);
};
