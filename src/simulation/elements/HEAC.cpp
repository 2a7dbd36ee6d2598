#include "simulation/elements/HEAC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_HEAC::Element_HEAC()
{
	Identifier = "DEFAULT_PT_HEAC";
	Name = "HEAC";
	Enabled = 1;
}
