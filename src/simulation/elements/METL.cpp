#include "simulation/elements/METL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_METL::Element_METL()
{
	Identifier = "DEFAULT_PT_METL";
	Name = "METL";
	Enabled = 1;
}
