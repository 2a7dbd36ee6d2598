#include "simulation/elements/ISOZ.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ISOZ::Element_ISOZ()
{
	Identifier = "DEFAULT_PT_ISOZ";
	Name = "ISOZ";
	Enabled = 1;
}
