#include "simulation/elements/PLSM.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PLSM::Element_PLSM()
{
	Identifier = "DEFAULT_PT_PLSM";
	Name = "PLSM";
	Enabled = 1;
}
