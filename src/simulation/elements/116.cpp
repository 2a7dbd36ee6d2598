#include "simulation/elements/116.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_116::Element_116()
{
	Identifier = "DEFAULT_PT_116";
	Name = "EQVE";
	Enabled = 1;
}
