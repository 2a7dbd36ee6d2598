#include "simulation/elements/LAVA.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LAVA::Element_LAVA()
{
	Identifier = "DEFAULT_PT_LAVA";
	Name = "LAVA";
	Enabled = 1;
}
