#include "simulation/elements/DRIC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DRIC::Element_DRIC()
{
	Identifier = "DEFAULT_PT_DRIC";
	Name = "DRIC";
	Enabled = 1;
}
