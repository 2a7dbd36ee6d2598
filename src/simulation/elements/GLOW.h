// GLOW: a liquid that shows its temperature, the air pressure and motion as colour; water turns
// it into DEUT.
#pragma once

#include "simulation/Element.h"

class Element_GLOW : public Element
{
public:
	Element_GLOW();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
