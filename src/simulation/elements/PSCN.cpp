#include "simulation/elements/PSCN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PSCN::Element_PSCN()
{
	Identifier = "DEFAULT_PT_PSCN";
	Name = "PSCN";
	Enabled = 1;
}
