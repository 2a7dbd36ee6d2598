#include "simulation/elements/DCEL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DCEL::Element_DCEL()
{
	Identifier = "DEFAULT_PT_DCEL";
	Name = "DCEL";
	Enabled = 1;
}
