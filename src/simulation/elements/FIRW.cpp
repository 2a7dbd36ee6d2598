#include "simulation/elements/FIRW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FIRW::Element_FIRW()
{
	Identifier = "DEFAULT_PT_FIRW";
	Name = "FIRW";
	Enabled = 1;
}
