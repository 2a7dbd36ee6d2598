#include "simulation/elements/PROT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PROT::Element_PROT()
{
	Identifier = "DEFAULT_PT_PROT";
	Name = "PROT";
	Enabled = 1;
}
