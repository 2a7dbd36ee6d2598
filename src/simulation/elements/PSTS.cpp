#include "simulation/elements/PSTS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PSTS::Element_PSTS()
{
	Identifier = "DEFAULT_PT_PSTS";
	Name = "PSTS";
	Enabled = 1;
}
