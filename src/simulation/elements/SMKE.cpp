#include "simulation/elements/SMKE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SMKE::Element_SMKE()
{
	Identifier = "DEFAULT_PT_SMKE";
	Name = "SMKE";
	Enabled = 1;
}
