// Game-of-Life cell: one element for all 24 life types, the type in ctype and the state counter
// of the multi-state types in tmp. The Game-of-Life step moves the cells; this class only draws
// them, in the colour of their type and state.
#pragma once

#include "simulation/Element.h"
#include "simulation/GOLRules.h"

class Element_LIFE : public Element
{
public:
	Element_LIFE();
	static int graphics(GRAPHICS_FUNC_ARGS);
	// The colour 0xRRGGBB of each life type, taken from the Game-of-Life menu the first time it
	// is asked for and never changed after, so worlds on any thread may read it.
	static const int *GOLColours();
};
