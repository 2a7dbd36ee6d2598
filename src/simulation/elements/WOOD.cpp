#include "simulation/elements/WOOD.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WOOD::Element_WOOD()
{
	Identifier = "DEFAULT_PT_WOOD";
	Name = "WOOD";
	Enabled = 1;
}
