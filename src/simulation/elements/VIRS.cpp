#include "simulation/elements/VIRS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_VIRS::Element_VIRS()
{
	Identifier = "DEFAULT_PT_VIRS";
	Name = "VIRS";
	Enabled = 1;
}
