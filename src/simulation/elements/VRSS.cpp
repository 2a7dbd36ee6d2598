#include "simulation/elements/VRSS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_VRSS::Element_VRSS()
{
	Identifier = "DEFAULT_PT_VRSS";
	Name = "VRSS";
	Enabled = 1;
}
