#include "simulation/elements/CAUS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CAUS::Element_CAUS()
{
	Identifier = "DEFAULT_PT_CAUS";
	Name = "CAUS";
	Enabled = 1;
}
