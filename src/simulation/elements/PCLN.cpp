#include "simulation/elements/PCLN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PCLN::Element_PCLN()
{
	Identifier = "DEFAULT_PT_PCLN";
	Name = "PCLN";
	Enabled = 1;
}
