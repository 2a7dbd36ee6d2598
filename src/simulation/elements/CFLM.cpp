#include "simulation/elements/CFLM.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CFLM::Element_CFLM()
{
	Identifier = "DEFAULT_PT_HFLM";
	Name = "CFLM";
	Enabled = 1;
}
