#include "simulation/elements/SALT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SALT::Element_SALT()
{
	Identifier = "DEFAULT_PT_SALT";
	Name = "SALT";
	Enabled = 1;
}
