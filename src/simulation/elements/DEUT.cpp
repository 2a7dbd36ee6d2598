#include "simulation/elements/DEUT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DEUT::Element_DEUT()
{
	Identifier = "DEFAULT_PT_DEUT";
	Name = "DEUT";
	Enabled = 1;
}
