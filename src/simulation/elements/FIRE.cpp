#include "simulation/elements/FIRE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FIRE::Element_FIRE()
{
	Identifier = "DEFAULT_PT_FIRE";
	Name = "FIRE";
	Enabled = 1;
}
