#include "simulation/elements/NSCN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NSCN::Element_NSCN()
{
	Identifier = "DEFAULT_PT_NSCN";
	Name = "NSCN";
	Enabled = 1;
}
