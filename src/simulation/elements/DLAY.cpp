#include "simulation/elements/DLAY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DLAY::Element_DLAY()
{
	Identifier = "DEFAULT_PT_DLAY";
	Name = "DLAY";
	Enabled = 1;
}
