#include "simulation/elements/GAS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GAS::Element_GAS()
{
	Identifier = "DEFAULT_PT_GAS";
	Name = "GAS";
	Enabled = 1;
}
