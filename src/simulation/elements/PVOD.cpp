#include "simulation/elements/PVOD.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PVOD::Element_PVOD()
{
	Identifier = "DEFAULT_PT_PVOD";
	Name = "PVOD";
	Enabled = 1;
}
