#include "simulation/elements/INST.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_INST::Element_INST()
{
	Identifier = "DEFAULT_PT_INST";
	Name = "INST";
	Enabled = 1;
}
