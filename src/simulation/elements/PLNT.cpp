#include "simulation/elements/PLNT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PLNT::Element_PLNT()
{
	Identifier = "DEFAULT_PT_PLNT";
	Name = "PLNT";
	Enabled = 1;
}
