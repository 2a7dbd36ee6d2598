// CBNW, carbonated water (shown as "BUBW"): fizzes into CO2, faster near zovuzis and solids, and
// passes pending bubbles through its body.
#pragma once

#include "simulation/Element.h"

class Element_CBNW : public Element
{
public:
	Element_CBNW();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
