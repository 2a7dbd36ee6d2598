#include "simulation/elements/CLST.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CLST::Element_CLST()
{
	Identifier = "DEFAULT_PT_CLST";
	Name = "CLST";
	Enabled = 1;
}
