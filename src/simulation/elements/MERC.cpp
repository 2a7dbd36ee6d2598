#include "simulation/elements/MERC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_MERC::Element_MERC()
{
	Identifier = "DEFAULT_PT_MERC";
	Name = "MERC";
	Enabled = 1;
}
