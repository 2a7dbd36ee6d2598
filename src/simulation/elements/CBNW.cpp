#include "simulation/elements/CBNW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CBNW::Element_CBNW()
{
	Identifier = "DEFAULT_PT_CBNW";
	Name = "BUBW";
	Enabled = 1;
}
