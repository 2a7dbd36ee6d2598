#include "simulation/elements/BRAY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BRAY::Element_BRAY()
{
	Identifier = "DEFAULT_PT_BRAY";
	Name = "BRAY";
	Enabled = 1;
}
