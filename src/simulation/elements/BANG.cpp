#include "simulation/elements/BANG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BANG::Element_BANG()
{
	Identifier = "DEFAULT_PT_BANG";
	Name = "TNT";
	Enabled = 1;
}
