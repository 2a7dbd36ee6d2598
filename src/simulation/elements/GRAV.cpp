#include "simulation/elements/GRAV.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GRAV::Element_GRAV()
{
	Identifier = "DEFAULT_PT_GRAV";
	Name = "GRAV";
	Enabled = 1;
}
