#include "simulation/elements/VRSG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_VRSG::Element_VRSG()
{
	Identifier = "DEFAULT_PT_VRSG";
	Name = "VRSG";
	Enabled = 1;
}
