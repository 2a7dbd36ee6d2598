#include "simulation/elements/LOLZ.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LOLZ::Element_LOLZ()
{
	Identifier = "DEFAULT_PT_LOLZ";
	Name = "LOLZ";
	Enabled = 1;
}
