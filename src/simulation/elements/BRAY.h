// Ray point: the short-lived dot that ARAY's rays leave behind. It has no rule of its own; its
// life counts down and it dies at 0, and its look depends on its kind (tmp) and life.
#pragma once

#include "simulation/Element.h"

class Element_BRAY : public Element
{
public:
	Element_BRAY();
	static int graphics(GRAPHICS_FUNC_ARGS);
};
