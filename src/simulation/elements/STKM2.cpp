#include "simulation/elements/STKM2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_STKM2::Element_STKM2()
{
	Identifier = "DEFAULT_PT_STKM2";
	Name = "STK2";
	Enabled = 1;
}
