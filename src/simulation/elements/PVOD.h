// PVOD, the powered void: switched like PCLN; the movement rules remove what enters it while on.
#pragma once

#include "simulation/Element.h"

class Element_PVOD : public Element
{
public:
	Element_PVOD();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
