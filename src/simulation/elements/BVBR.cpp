#include "simulation/elements/BVBR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BVBR::Element_BVBR()
{
	Identifier = "DEFAULT_PT_BVBR";
	Name = "BVBR";
	Enabled = 1;
}
