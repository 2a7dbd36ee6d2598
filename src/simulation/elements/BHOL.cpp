#include "simulation/elements/BHOL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BHOL::Element_BHOL()
{
	Identifier = "DEFAULT_PT_BHOL";
	Name = "VACU";
	Enabled = 1;
}
