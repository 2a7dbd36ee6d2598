#include "simulation/elements/FWRK.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FWRK::Element_FWRK()
{
	Identifier = "DEFAULT_PT_FWRK";
	Name = "FWRK";
	Enabled = 1;
}
