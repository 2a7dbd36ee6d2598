#include "simulation/elements/SPAWN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SPAWN::Element_SPAWN()
{
	Identifier = "DEFAULT_PT_SPAWN";
	Name = "SPWN";
	Enabled = 1;
}
