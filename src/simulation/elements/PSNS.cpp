#include "simulation/elements/PSNS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PSNS::Element_PSNS()
{
	Identifier = "DEFAULT_PT_PSNS";
	Name = "PSNS";
	Enabled = 1;
}
