#include "simulation/elements/ISZS.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ISZS::Element_ISZS()
{
	Identifier = "DEFAULT_PT_ISZS";
	Name = "ISZS";
	Enabled = 1;
}
