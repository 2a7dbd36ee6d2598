#include "simulation/elements/SHLD1.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SHLD1::Element_SHLD1()
{
	Identifier = "DEFAULT_PT_SHLD1";
	Name = "SHLD";
	Enabled = 1;
}
