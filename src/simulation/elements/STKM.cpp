#include "simulation/elements/STKM.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_STKM::Element_STKM()
{
	Identifier = "DEFAULT_PT_STKM";
	Name = "STKM";
	Enabled = 1;
}
