#include "simulation/elements/WHOL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WHOL::Element_WHOL()
{
	Identifier = "DEFAULT_PT_WHOL";
	Name = "VENT";
	Enabled = 1;
}
