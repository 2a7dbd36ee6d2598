#include "simulation/elements/NICE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NICE::Element_NICE()
{
	Identifier = "DEFAULT_PT_NICE";
	Name = "NICE";
	Enabled = 1;
}
