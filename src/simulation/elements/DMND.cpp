#include "simulation/elements/DMND.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DMND::Element_DMND()
{
	Identifier = "DEFAULT_PT_DMND";
	Name = "DMND";
	Enabled = 1;
}
