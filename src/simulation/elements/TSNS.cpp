#include "simulation/elements/TSNS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_TSNS::Element_TSNS()
{
	Identifier = "DEFAULT_PT_TSNS";
	Name = "TSNS";
	Enabled = 1;
}
