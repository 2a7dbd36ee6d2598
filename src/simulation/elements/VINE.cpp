#include "simulation/elements/VINE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_VINE::Element_VINE()
{
	Identifier = "DEFAULT_PT_VINE";
	Name = "VINE";
	Enabled = 1;
}
