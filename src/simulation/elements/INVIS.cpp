#include "simulation/elements/INVIS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_INVIS::Element_INVIS()
{
	Identifier = "DEFAULT_PT_INVIS";
	Name = "INVS";
	Enabled = 1;
}
