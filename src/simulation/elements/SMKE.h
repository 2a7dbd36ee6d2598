// SMKE, smoke: no update of its own; drifts up and fades by its countdown.
#pragma once

#include "simulation/Element.h"

class Element_SMKE : public Element
{
public:
	Element_SMKE();

	static int graphics(GRAPHICS_FUNC_ARGS);
};
