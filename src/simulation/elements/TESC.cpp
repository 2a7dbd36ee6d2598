#include "simulation/elements/TESC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_TESC::Element_TESC()
{
	Identifier = "DEFAULT_PT_TESC";
	Name = "TESC";
	Enabled = 1;
}
