#include "simulation/elements/NEUT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NEUT::Element_NEUT()
{
	Identifier = "DEFAULT_PT_NEUT";
	Name = "NEUT";
	Enabled = 1;
}
