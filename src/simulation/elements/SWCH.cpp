#include "simulation/elements/SWCH.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SWCH::Element_SWCH()
{
	Identifier = "DEFAULT_PT_SWCH";
	Name = "SWCH";
	Enabled = 1;
}
