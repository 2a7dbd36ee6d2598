#include "simulation/elements/INWR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_INWR::Element_INWR()
{
	Identifier = "DEFAULT_PT_INWR";
	Name = "INWR";
	Enabled = 1;
}
