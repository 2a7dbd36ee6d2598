#include "simulation/elements/PPIP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PPIP::Element_PPIP()
{
	Identifier = "DEFAULT_PT_PPIP";
	Name = "PPIP";
	Enabled = 1;
}
