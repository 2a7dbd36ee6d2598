#include "simulation/elements/BRCK.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BRCK::Element_BRCK()
{
	Identifier = "DEFAULT_PT_BRCK";
	Name = "BRCK";
	Enabled = 1;
}
