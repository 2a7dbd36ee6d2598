#include "simulation/elements/SPNG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SPNG::Element_SPNG()
{
	Identifier = "DEFAULT_PT_SPNG";
	Name = "SPNG";
	Enabled = 1;
}
