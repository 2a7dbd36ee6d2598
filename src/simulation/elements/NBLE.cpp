#include "simulation/elements/NBLE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NBLE::Element_NBLE()
{
	Identifier = "DEFAULT_PT_NBLE";
	Name = "NBLE";
	Enabled = 1;
}
