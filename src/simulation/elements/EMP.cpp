#include "simulation/elements/EMP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_EMP::Element_EMP()
{
	Identifier = "DEFAULT_PT_EMP";
	Name = "EMP";
	Enabled = 1;
}
