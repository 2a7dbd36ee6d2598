#include "simulation/elements/BCLN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BCLN::Element_BCLN()
{
	Identifier = "DEFAULT_PT_BCLN";
	Name = "BCLN";
	Enabled = 1;
}
