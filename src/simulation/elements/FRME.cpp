#include "simulation/elements/FRME.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FRME::Element_FRME()
{
	Identifier = "DEFAULT_PT_FRME";
	Name = "FRME";
	Enabled = 1;
}
