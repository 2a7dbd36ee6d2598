#include "simulation/elements/THRM.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_THRM::Element_THRM()
{
	Identifier = "DEFAULT_PT_THRM";
	Name = "THRM";
	Enabled = 1;
}
