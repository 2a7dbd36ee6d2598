#include "simulation/elements/SHLD2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SHLD2::Element_SHLD2()
{
	Identifier = "DEFAULT_PT_SHLD2";
	Name = "SHD2";
	Enabled = 1;
}
