#include "simulation/elements/MORT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_MORT::Element_MORT()
{
	Identifier = "DEFAULT_PT_MORT";
	Name = "MORT";
	Enabled = 1;
}
