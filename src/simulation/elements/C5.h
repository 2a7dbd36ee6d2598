// The cold explosive: set off by cold, heat-conducting neighbours or by cold flame, it becomes
// cold flame itself. It can also hold one photon, which the movement code stores in it.
#pragma once

#include "simulation/Element.h"

class Element_C5 : public Element
{
public:
	Element_C5();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
