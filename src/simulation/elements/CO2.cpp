#include "simulation/elements/CO2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CO2::Element_CO2()
{
	Identifier = "DEFAULT_PT_CO2";
	Name = "CO2";
	Enabled = 1;
}
