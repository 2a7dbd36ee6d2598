#include "simulation/elements/PRTO.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PRTO::Element_PRTO()
{
	Identifier = "DEFAULT_PT_PRTO";
	Name = "PRTO";
	Enabled = 1;
}
