#include "simulation/elements/LOVE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LOVE::Element_LOVE()
{
	Identifier = "DEFAULT_PT_LOVE";
	Name = "LOVE";
	Enabled = 1;
}
