#include "simulation/elements/IRON.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_IRON::Element_IRON()
{
	Identifier = "DEFAULT_PT_IRON";
	Name = "IRON";
	Enabled = 1;
}
