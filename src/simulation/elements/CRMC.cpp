#include "simulation/elements/CRMC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CRMC::Element_CRMC()
{
	Identifier = "DEFAULT_PT_CRMC";
	Name = "CRMC";
	Enabled = 1;
}
