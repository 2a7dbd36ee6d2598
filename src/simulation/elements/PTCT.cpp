#include "simulation/elements/PTCT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PTCT::Element_PTCT()
{
	Identifier = "DEFAULT_PT_PTCT";
	Name = "PTCT";
	Enabled = 1;
}
