#include "simulation/elements/FSEP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FSEP::Element_FSEP()
{
	Identifier = "DEFAULT_PT_FSEP";
	Name = "FSEP";
	Enabled = 1;
}
