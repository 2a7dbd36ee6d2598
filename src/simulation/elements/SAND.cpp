#include "simulation/elements/SAND.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SAND::Element_SAND()
{
	Identifier = "DEFAULT_PT_SAND";
	Name = "SAND";
	Enabled = 1;
}
