#include "simulation/elements/DYST.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DYST::Element_DYST()
{
	Identifier = "DEFAULT_PT_DYST";
	Name = "DYST";
	Enabled = 1;
}
