#include "simulation/elements/GOLD.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GOLD::Element_GOLD()
{
	Identifier = "DEFAULT_PT_GOLD";
	Name = "GOLD";
	Enabled = 1;
}
