#include "simulation/elements/PUMP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PUMP::Element_PUMP()
{
	Identifier = "DEFAULT_PT_PUMP";
	Name = "PUMP";
	Enabled = 1;
}
