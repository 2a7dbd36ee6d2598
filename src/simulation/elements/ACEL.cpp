#include "simulation/elements/ACEL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ACEL::Element_ACEL()
{
	Identifier = "DEFAULT_PT_ACEL";
	Name = "ACEL";
	Enabled = 1;
}
