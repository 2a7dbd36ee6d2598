#include "simulation/elements/WAX.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WAX::Element_WAX()
{
	Identifier = "DEFAULT_PT_WAX";
	Name = "WAX";
	Enabled = 1;
}
