#include "simulation/elements/C5.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_C5::Element_C5()
{
	Identifier = "DEFAULT_PT_C5";
	Name = "C-5";
	Enabled = 1;
}
