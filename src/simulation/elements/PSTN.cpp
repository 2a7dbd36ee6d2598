#include "simulation/elements/PSTN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PSTN::Element_PSTN()
{
	Identifier = "DEFAULT_PT_PSTN";
	Name = "PSTN";
	Enabled = 1;
}
