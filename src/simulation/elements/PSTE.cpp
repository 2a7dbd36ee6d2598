#include "simulation/elements/PSTE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PSTE::Element_PSTE()
{
	Identifier = "DEFAULT_PT_PSTE";
	Name = "PSTE";
	Enabled = 1;
}
