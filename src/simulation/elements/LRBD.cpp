#include "simulation/elements/LRBD.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LRBD::Element_LRBD()
{
	Identifier = "DEFAULT_PT_LRBD";
	Name = "LRBD";
	Enabled = 1;
}
