#include "simulation/elements/BOYL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BOYL::Element_BOYL()
{
	Identifier = "DEFAULT_PT_BOYL";
	Name = "BOYL";
	Enabled = 1;
}
