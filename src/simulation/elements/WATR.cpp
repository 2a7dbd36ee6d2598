#include "simulation/elements/WATR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WATR::Element_WATR()
{
	Identifier = "DEFAULT_PT_WATR";
	Name = "WATR";
	Enabled = 1;
}
