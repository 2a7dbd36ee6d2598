#include "simulation/elements/SPRK.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SPRK::Element_SPRK()
{
	Identifier = "DEFAULT_PT_SPRK";
	Name = "SPRK";
	Enabled = 1;
}
