// Wood: burns like any flammable solid; its rule only records in tmp the highest temperature it
// has reached, which chars it for good.
#pragma once

#include "simulation/Element.h"

class Element_WOOD : public Element
{
public:
	Element_WOOD();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
