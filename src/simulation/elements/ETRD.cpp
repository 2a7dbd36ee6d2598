#include "simulation/elements/ETRD.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ETRD::Element_ETRD()
{
	Identifier = "DEFAULT_PT_ETRD";
	Name = "ETRD";
	Enabled = 1;
}
