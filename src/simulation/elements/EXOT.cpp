#include "simulation/elements/EXOT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_EXOT::Element_EXOT()
{
	Identifier = "DEFAULT_PT_EXOT";
	Name = "EXOT";
	Enabled = 1;
}
