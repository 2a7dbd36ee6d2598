#include "simulation/elements/GBMB.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GBMB::Element_GBMB()
{
	Identifier = "DEFAULT_PT_GBMB";
	Name = "GBMB";
	Enabled = 1;
}
