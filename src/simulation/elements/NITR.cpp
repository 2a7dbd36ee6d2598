#include "simulation/elements/NITR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NITR::Element_NITR()
{
	Identifier = "DEFAULT_PT_NITR";
	Name = "NITR";
	Enabled = 1;
}
