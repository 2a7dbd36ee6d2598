#include "simulation/elements/AMTR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_AMTR::Element_AMTR()
{
	Identifier = "DEFAULT_PT_AMTR";
	Name = "AMTR";
	Enabled = 1;
}
