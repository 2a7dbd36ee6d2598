#include "simulation/elements/DTEC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DTEC::Element_DTEC()
{
	Identifier = "DEFAULT_PT_DTEC";
	Name = "DTEC";
	Enabled = 1;
}
