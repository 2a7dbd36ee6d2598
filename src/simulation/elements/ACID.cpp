#include "simulation/elements/ACID.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ACID::Element_ACID()
{
	Identifier = "DEFAULT_PT_ACID";
	Name = "ACID";
	Enabled = 1;
}
