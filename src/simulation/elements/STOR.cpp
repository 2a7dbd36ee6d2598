#include "simulation/elements/STOR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_STOR::Element_STOR()
{
	Identifier = "DEFAULT_PT_STOR";
	Name = "STOR";
	Enabled = 1;
}
