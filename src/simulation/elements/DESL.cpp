#include "simulation/elements/DESL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DESL::Element_DESL()
{
	Identifier = "DEFAULT_PT_DESL";
	Name = "DESL";
	Enabled = 1;
}
