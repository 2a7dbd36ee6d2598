#include "simulation/elements/GEL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GEL::Element_GEL()
{
	Identifier = "DEFAULT_PT_GEL";
	Name = "GEL";
	Enabled = 1;
}
