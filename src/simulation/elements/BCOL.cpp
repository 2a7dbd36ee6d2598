#include "simulation/elements/BCOL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BCOL::Element_BCOL()
{
	Identifier = "DEFAULT_PT_BCOL";
	Name = "BCOL";
	Enabled = 1;
}
