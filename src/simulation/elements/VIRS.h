// Virus, liquid state. All three virus states (VIRS, VRSS, VRSG) share one rule: a virus turns
// its neighbours into virus, remembering in tmp2 what each was; it ages and dies unless a proton
// keeps it alive; soap starts a cure that spreads through the virus and turns every cured
// particle back into what it was. Temperature picks the state by the elements' transitions.
#pragma once

#include "simulation/Element.h"

class Element_VIRS : public Element
{
public:
	Element_VIRS();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
