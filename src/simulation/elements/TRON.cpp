#include "simulation/elements/TRON.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_TRON::Element_TRON()
{
	Identifier = "DEFAULT_PT_TRON";
	Name = "TRON";
	Enabled = 1;
}
