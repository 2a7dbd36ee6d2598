#include "simulation/elements/STNE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_STNE::Element_STNE()
{
	Identifier = "DEFAULT_PT_STNE";
	Name = "STNE";
	Enabled = 1;
}
