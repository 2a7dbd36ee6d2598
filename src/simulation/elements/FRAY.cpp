#include "simulation/elements/FRAY.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FRAY::Element_FRAY()
{
	Identifier = "DEFAULT_PT_FRAY";
	Name = "FRAY";
	Enabled = 1;
}
