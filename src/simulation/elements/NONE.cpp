#include "simulation/elements/NONE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NONE::Element_NONE()
{
	Identifier = "DEFAULT_PT_NONE";
	Name = "";
	Enabled = 1;
}
