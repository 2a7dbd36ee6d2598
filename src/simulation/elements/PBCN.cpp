#include "simulation/elements/PBCN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PBCN::Element_PBCN()
{
	Identifier = "DEFAULT_PT_PBCN";
	Name = "PBCN";
	Enabled = 1;
}
