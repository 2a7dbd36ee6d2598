#include "simulation/elements/RFGL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_RFGL::Element_RFGL()
{
	Identifier = "DEFAULT_PT_RFGL";
	Name = "RFGL";
	Enabled = 1;
}
