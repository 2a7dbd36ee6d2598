#include "simulation/elements/EMBR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_EMBR::Element_EMBR()
{
	Identifier = "DEFAULT_PT_EMBR";
	Name = "EMBR";
	Enabled = 1;
}
