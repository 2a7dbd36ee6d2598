#include "simulation/elements/LIFE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LIFE::Element_LIFE()
{
	Identifier = "DEFAULT_PT_LIFE";
	Name = "LIFE";
	Enabled = 1;
}
