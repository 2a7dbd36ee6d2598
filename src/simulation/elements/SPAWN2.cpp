#include "simulation/elements/SPAWN2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SPAWN2::Element_SPAWN2()
{
	Identifier = "DEFAULT_PT_SPAWN2";
	Name = "SPWN2";
	Enabled = 1;
}
