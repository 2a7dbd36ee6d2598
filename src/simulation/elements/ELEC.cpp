#include "simulation/elements/ELEC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ELEC::Element_ELEC()
{
	Identifier = "DEFAULT_PT_ELEC";
	Name = "ELEC";
	Enabled = 1;
}
