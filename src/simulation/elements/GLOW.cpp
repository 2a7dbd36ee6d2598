#include "simulation/elements/GLOW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GLOW::Element_GLOW()
{
	Identifier = "DEFAULT_PT_GLOW";
	Name = "GLOW";
	Enabled = 1;
}
