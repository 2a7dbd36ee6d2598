#include "simulation/elements/BRMT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BRMT::Element_BRMT()
{
	Identifier = "DEFAULT_PT_BRMT";
	Name = "BRMT";
	Enabled = 1;
}
