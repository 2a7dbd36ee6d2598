#include "simulation/elements/RFRG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_RFRG::Element_RFRG()
{
	Identifier = "DEFAULT_PT_RFRG";
	Name = "RFRG";
	Enabled = 1;
}
