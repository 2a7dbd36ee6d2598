#include "simulation/elements/BIZRG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BIZRG::Element_BIZRG()
{
	Identifier = "DEFAULT_PT_BIZRG";
	Name = "BIZG";
	Enabled = 1;
}
