#include "simulation/elements/BIZR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BIZR::Element_BIZR()
{
	Identifier = "DEFAULT_PT_BIZR";
	Name = "BIZR";
	Enabled = 1;
}
