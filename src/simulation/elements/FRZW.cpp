#include "simulation/elements/FRZW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FRZW::Element_FRZW()
{
	Identifier = "DEFAULT_PT_FRZW";
	Name = "FRZW";
	Enabled = 1;
}
