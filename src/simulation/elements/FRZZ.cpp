#include "simulation/elements/FRZZ.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FRZZ::Element_FRZZ()
{
	Identifier = "DEFAULT_PT_FRZZ";
	Name = "FRZZ";
	Enabled = 1;
}
