#include "simulation/elements/RBDM.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_RBDM::Element_RBDM()
{
	Identifier = "DEFAULT_PT_RBDM";
	Name = "RBDM";
	Enabled = 1;
}
