#include "simulation/elements/TTAN.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_TTAN::Element_TTAN()
{
	Identifier = "DEFAULT_PT_TTAN";
	Name = "TTAN";
	Enabled = 1;
}
