#include "simulation/elements/GUNP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GUNP::Element_GUNP()
{
	Identifier = "DEFAULT_PT_GUNP";
	Name = "GUN";
	Enabled = 1;
}
