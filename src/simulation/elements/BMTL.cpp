#include "simulation/elements/BMTL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BMTL::Element_BMTL()
{
	Identifier = "DEFAULT_PT_BMTL";
	Name = "BMTL";
	Enabled = 1;
}
