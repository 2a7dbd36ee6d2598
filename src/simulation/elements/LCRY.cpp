#include "simulation/elements/LCRY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LCRY::Element_LCRY()
{
	Identifier = "DEFAULT_PT_LCRY";
	Name = "LCRY";
	Enabled = 1;
}
