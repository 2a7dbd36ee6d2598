#include "simulation/elements/FOG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FOG::Element_FOG()
{
	Identifier = "DEFAULT_PT_FOG";
	Name = "FOG";
	Enabled = 1;
}
