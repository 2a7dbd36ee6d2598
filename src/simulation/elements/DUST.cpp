#include "simulation/elements/DUST.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DUST::Element_DUST()
{
	Identifier = "DEFAULT_PT_DUST";
	Name = "DUST";
	Enabled = 1;
}
