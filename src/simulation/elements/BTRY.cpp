#include "simulation/elements/BTRY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BTRY::Element_BTRY()
{
	Identifier = "DEFAULT_PT_BTRY";
	Name = "BTRY";
	Enabled = 1;
}
