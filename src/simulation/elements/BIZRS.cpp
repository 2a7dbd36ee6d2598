#include "simulation/elements/BIZRS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BIZRS::Element_BIZRS()
{
	Identifier = "DEFAULT_PT_BIZRS";
	Name = "BIZS";
	Enabled = 1;
}
