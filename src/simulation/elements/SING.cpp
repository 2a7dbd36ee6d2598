#include "simulation/elements/SING.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SING::Element_SING()
{
	Identifier = "DEFAULT_PT_SING";
	Name = "SING";
	Enabled = 1;
}
