#include "simulation/elements/WIRE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WIRE::Element_WIRE()
{
	Identifier = "DEFAULT_PT_WIRE";
	Name = "WWLD";
	Enabled = 1;
}
