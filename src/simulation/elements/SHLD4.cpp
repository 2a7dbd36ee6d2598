#include "simulation/elements/SHLD4.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SHLD4::Element_SHLD4()
{
	Identifier = "DEFAULT_PT_SHLD4";
	Name = "SHD4";
	Enabled = 1;
}
