#include "simulation/elements/LO2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LO2::Element_LO2()
{
	Identifier = "DEFAULT_PT_LO2";
	Name = "LOXY";
	Enabled = 1;
}
