#include "simulation/elements/SNOW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SNOW::Element_SNOW()
{
	Identifier = "DEFAULT_PT_SNOW";
	Name = "SNOW";
	Enabled = 1;
}
