#include "simulation/elements/DEST.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DEST::Element_DEST()
{
	Identifier = "DEFAULT_PT_DEST";
	Name = "DEST";
	Enabled = 1;
}
