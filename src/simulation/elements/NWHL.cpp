#include "simulation/elements/NWHL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NWHL::Element_NWHL()
{
	Identifier = "DEFAULT_PT_NWHL";
	Name = "WHOL";
	Enabled = 1;
}
