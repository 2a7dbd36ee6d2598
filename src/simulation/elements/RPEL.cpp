#include "simulation/elements/RPEL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_RPEL::Element_RPEL()
{
	Identifier = "DEFAULT_PT_RPEL";
	Name = "RPEL";
	Enabled = 1;
}
