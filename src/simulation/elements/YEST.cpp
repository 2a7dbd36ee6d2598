#include "simulation/elements/YEST.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_YEST::Element_YEST()
{
	Identifier = "DEFAULT_PT_YEST";
	Name = "YEST";
	Enabled = 1;
}
