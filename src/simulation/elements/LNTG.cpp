#include "simulation/elements/LNTG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_LNTG::Element_LNTG()
{
	Identifier = "DEFAULT_PT_LNTG";
	Name = "LN2";
	Enabled = 1;
}
