#include "simulation/elements/DRAY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DRAY::Element_DRAY()
{
	Identifier = "DEFAULT_PT_DRAY";
	Name = "DRAY";
	Enabled = 1;
}
