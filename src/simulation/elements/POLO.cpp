#include "simulation/elements/POLO.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_POLO::Element_POLO()
{
	Identifier = "DEFAULT_PT_POLO";
	Name = "POLO";
	Enabled = 1;
}
