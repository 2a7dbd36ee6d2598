#include "simulation/elements/GPMP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GPMP::Element_GPMP()
{
	Identifier = "DEFAULT_PT_GPMP";
	Name = "GPMP";
	Enabled = 1;
}
