#include "simulation/elements/LIGH.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LIGH::Element_LIGH()
{
	Identifier = "DEFAULT_PT_LIGH";
	Name = "LIGH";
	Enabled = 1;
}
