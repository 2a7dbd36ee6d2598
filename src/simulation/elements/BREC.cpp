#include "simulation/elements/BREC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BREC::Element_BREC()
{
	Identifier = "DEFAULT_PT_BREC";
	Name = "BREL";
	Enabled = 1;
}
