#include "simulation/elements/O2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_O2::Element_O2()
{
	Identifier = "DEFAULT_PT_O2";
	Name = "OXYG";
	Enabled = 1;
}
