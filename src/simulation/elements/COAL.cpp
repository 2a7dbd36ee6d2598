#include "simulation/elements/COAL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_COAL::Element_COAL()
{
	Identifier = "DEFAULT_PT_COAL";
	Name = "COAL";
	Enabled = 1;
}
