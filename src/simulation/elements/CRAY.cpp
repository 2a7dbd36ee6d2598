#include "simulation/elements/CRAY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CRAY::Element_CRAY()
{
	Identifier = "DEFAULT_PT_CRAY";
	Name = "CRAY";
	Enabled = 1;
}
