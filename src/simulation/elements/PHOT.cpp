#include "simulation/elements/PHOT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PHOT::Element_PHOT()
{
	Identifier = "DEFAULT_PT_PHOT";
	Name = "PHOT";
	Enabled = 1;
}
