#include "simulation/elements/CONV.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CONV::Element_CONV()
{
	Identifier = "DEFAULT_PT_CONV";
	Name = "CONV";
	Enabled = 1;
}
