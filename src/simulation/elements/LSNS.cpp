#include "simulation/elements/LSNS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LSNS::Element_LSNS()
{
	Identifier = "DEFAULT_PT_LSNS";
	Name = "LSNS";
	Enabled = 1;
}
