#include "simulation/elements/FIGH.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FIGH::Element_FIGH()
{
	Identifier = "DEFAULT_PT_FIGH";
	Name = "FIGH";
	Enabled = 1;
}
