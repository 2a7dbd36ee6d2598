// Exotic matter: cycles a phase, stores energy from electrons and turns into WARP when it holds
// too much; melts gold and titanium lava into vibranium and mimics neighbours when excited.
#pragma once

#include "simulation/Element.h"

class Element_EXOT : public Element
{
public:
	Element_EXOT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
