#include "simulation/elements/SHLD3.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SHLD3::Element_SHLD3()
{
	Identifier = "DEFAULT_PT_SHLD3";
	Name = "SHD3";
	Enabled = 1;
}
