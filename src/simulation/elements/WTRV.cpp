#include "simulation/elements/WTRV.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WTRV::Element_WTRV()
{
	Identifier = "DEFAULT_PT_WTRV";
	Name = "WTRV";
	Enabled = 1;
}
