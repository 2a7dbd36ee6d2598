#include "simulation/elements/VIBR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_VIBR::Element_VIBR()
{
	Identifier = "DEFAULT_PT_VIBR";
	Name = "VIBR";
	Enabled = 1;
}
