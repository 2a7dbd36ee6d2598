// INVIS: a solid that particles pass while its cell's pressure is beyond its threshold (the
// movement rules decide that); its own rule only tracks the state for drawing.
#pragma once

#include "simulation/Element.h"

class Element_INVIS : public Element
{
public:
	Element_INVIS();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
