#include "simulation/elements/GLAS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GLAS::Element_GLAS()
{
	Identifier = "DEFAULT_PT_GLAS";
	Name = "GLAS";
	Enabled = 1;
}
