#include "simulation/elements/URAN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_URAN::Element_URAN()
{
	Identifier = "DEFAULT_PT_URAN";
	Name = "URAN";
	Enabled = 1;
}
