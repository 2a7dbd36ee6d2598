// The class of SPRK (element 15); its record and rules are in SPRK.cpp.
#pragma once

#include "simulation/Element.h"

// Electricity: a conductor turned for a few frames into a spark whose ctype remembers it.
// The update rule drives the source element's special behaviour, spreads current to
// neighbouring conductors by source-and-target rules, and switches the powered elements.
class Element_SPRK : public Element
{
public:
	Element_SPRK();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
