#include "simulation/elements/OIL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_OIL::Element_OIL()
{
	Identifier = "DEFAULT_PT_OIL";
	Name = "OIL";
	Enabled = 1;
}
